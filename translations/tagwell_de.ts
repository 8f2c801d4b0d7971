<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Messages</name>
    <message>
        <source>Choose a folder first: type its path or press Browse...</source>
        <extracomment>Browse... is the main window&apos;s button of that name.</extracomment>
        <translation>Wählen Sie zuerst einen Ordner: Geben Sie seinen Pfad ein oder klicken Sie auf „Auswählen...“.</translation>
    </message>
    <message>
        <source>There is not enough memory to print the code. For very large folders, use tagwell-print.</source>
        <translation>Der Speicher reicht nicht, um den Code zu erstellen. Verwenden Sie für sehr große Ordner tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to copy the code to the clipboard. For very large folders, use tagwell-print.</source>
        <translation>Der Speicher reicht nicht, um den Code in die Zwischenablage zu kopieren. Verwenden Sie für sehr große Ordner tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to clear the code. For very large folders, use tagwell-print.</source>
        <translation>Der Speicher reicht nicht, um den Code zu löschen. Verwenden Sie für sehr große Ordner tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to change the code. For very large folders, use tagwell-print.</source>
        <translation>Der Speicher reicht nicht, um den Code zu ändern. Verwenden Sie für sehr große Ordner tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to choose a folder. For very large folders, use tagwell-print.</source>
        <translation>Der Speicher reicht nicht, um einen Ordner zu wählen. Verwenden Sie für sehr große Ordner tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the Options window. For very large folders, use tagwell-print.</source>
        <translation>Der Speicher reicht nicht, um das Fenster „Optionen“ zu öffnen. Verwenden Sie für sehr große Ordner tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the How To window. For very large folders, use tagwell-print.</source>
        <translation>Der Speicher reicht nicht, um das Fenster „Anleitung zu Tagwell“ zu öffnen. Verwenden Sie für sehr große Ordner tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the About window. For very large folders, use tagwell-print.</source>
        <translation>Der Speicher reicht nicht, um das Fenster „Über Tagwell“ zu öffnen. Verwenden Sie für sehr große Ordner tagwell-print.</translation>
    </message>
    <message>
        <source>1 image</source>
        <extracomment>The one image of a run of tags too long for the code box</extracomment>
        <translation>1 Bild</translation>
    </message>
    <message numerus="yes">
        <source>%1 images</source>
        <translation>
            <numerusform>%1 Bild</numerusform>
            <numerusform>%1 Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>The code for %1 would be %2 characters long, and the code box takes at most %3 characters, counting the code already in it. Shorten the File location, or use tagwell-print to write the code to a file.</source>
        <extracomment>%1 is &quot;N images&quot; (translated apart), %2 and %3 are numbers of characters with their digits grouped. File location is the Options window&apos;s box of that name.</extracomment>
        <translation>Der Code für %1 wäre %2 Zeichen lang, das Codefeld fasst aber höchstens %3 Zeichen, den Code darin schon mitgezählt. Kürzen Sie den Dateipfad, oder schreiben Sie den Code mit tagwell-print in eine Datei.</translation>
    </message>
</context>
<context>
    <name>tagwell</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>Der Ordner „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The folder path &quot;%1&quot; is too long.</source>
        <translation>Der Ordnerpfad „%1“ ist zu lang.</translation>
    </message>
    <message>
        <source>You cannot choose a negative number</source>
        <extracomment>Refuses a Break number (Options window and tagwell-print --break)</extracomment>
        <translation>Sie können keine negative Zahl wählen.</translation>
    </message>
    <message>
        <source>The break number must be a number, such as 0 or 4</source>
        <translation>Die Anzahl der Bilder pro Zeile muss eine Zahl sein, etwa 0 oder 4.</translation>
    </message>
    <message>
        <source>The break number must be from 0 to %1.</source>
        <extracomment>%1 is the largest Break number, 32767</extracomment>
        <translation>Die Anzahl der Bilder pro Zeile muss zwischen 0 und %1 liegen.</translation>
    </message>
    <message>
        <source>Tagwell</source>
        <extracomment>The program&apos;s name, the main window&apos;s and the messages&apos; title; usually kept as it is.</extracomment>
        <translation>Tagwell</translation>
    </message>
    <message>
        <source>Usage: tagwell [options] [FOLDER]
Opens the Tagwell window, which writes HTML image tags for the GIF pictures of a
folder. With FOLDER, or a GIF picture in it, the window opens with that folder
listed, as if its path had been typed into the folder box.

Options:
  -h, --help         Show this help and exit.
  --version          Show the version number and exit.

Qt&apos;s own options are taken too, among them -platform NAME, -display DISPLAY,
-style NAME and -reverse. tagwell-print FOLDER writes the code without a window.
</source>
        <translation>Aufruf: tagwell [Optionen] [FOLDER]
Öffnet das Fenster von Tagwell, das HTML-Bild-Tags für die GIF-Bilder eines
Ordners schreibt. Mit FOLDER (oder einem GIF-Bild darin) öffnet sich das
Fenster mit diesem Ordner in der Liste, als wäre sein Pfad ins Ordnerfeld
getippt worden.

Optionen:
  -h, --help         Diese Hilfe anzeigen und beenden.
  --version          Die Versionsnummer anzeigen und beenden.

Auch Qts eigene Optionen werden angenommen, darunter -platform NAME,
-display DISPLAY, -style NAME und -reverse. tagwell-print FOLDER schreibt den
Code ohne Fenster.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; needs a value</source>
        <translation>die Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>give at most one FOLDER; &apos;%1&apos; is a second</source>
        <translation>geben Sie höchstens einen Ordner FOLDER an; „%1“ ist ein zweiter</translation>
    </message>
    <message>
        <source>Try &apos;tagwell --help&apos; for more information.</source>
        <translation>„tagwell --help“ gibt weitere Informationen.</translation>
    </message>
</context>
<context>
    <name>tagwell-print</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version number and exit.</source>
        <translation>Die Versionsnummer anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Text written in front of every file name, byte for byte.</source>
        <translation>Text, Byte für Byte vor jeden Dateinamen geschrieben.</translation>
    </message>
    <message>
        <source>Put &lt;BR&gt; after every NUMBER images (0: never; default 0).</source>
        <translation>Nach je NUMBER Bildern ein &lt;BR&gt; setzen (0: nie; Vorgabe 0).</translation>
    </message>
    <message>
        <source>Write the run alone, with no newline at the end.</source>
        <translation>Nur die Tags schreiben, ohne Zeilenumbruch am Ende.</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>unbekannte Option „--%1“</translation>
    </message>
    <message>
        <source>the option &apos;--%1&apos; is ambiguous; possibilities: %2</source>
        <extracomment>%2 lists the options it may stand for, each in quotes, separated by commas.</extracomment>
        <translation>die Option „--%1“ ist mehrdeutig; möglich sind: %2</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; takes no value</source>
        <translation>die Option „%1“ nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; needs a value</source>
        <translation>die Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;-%1&apos;</source>
        <translation>unbekannte Option „-%1“</translation>
    </message>
    <message>
        <source>Usage: tagwell-print [options] FOLDER
Writes one HTML image tag for every GIF picture of FOLDER, in name order, the run
that &quot;Print Code&quot; puts into an empty code box, and a newline after it (none
when there is no GIF picture).
</source>
        <translation>Aufruf: tagwell-print [Optionen] FOLDER
Schreibt für jedes GIF-Bild in FOLDER ein HTML-Bild-Tag, nach Namen geordnet,
so wie „Code erstellen“ die Tags in ein leeres Codefeld setzt, und danach
einen Zeilenumbruch (keinen, wenn es kein GIF-Bild gibt).
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>The folder whose GIF files are listed.</source>
        <translation>Der Ordner, dessen GIF-Dateien aufgeführt werden.</translation>
    </message>
    <message>
        <source>In each tag the file name is written as UTF-8, with the characters &amp; % &quot; # ? : \
and control characters percent-encoded (&amp; as &amp;amp;) and every byte that is not
UTF-8 as %XX.
</source>
        <translation>In jedem Tag steht der Dateiname in UTF-8; die Zeichen &amp; % &quot; # ? : \ und
Steuerzeichen werden prozentkodiert (&amp; als &amp;amp;), jedes Byte, das kein
UTF-8 ist, als %XX.
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 when the folder cannot be listed or the code cannot
be written, 2 for a bad command line.
</source>
        <translation>Rückgabewert: 0 bei Erfolg, 1, wenn der Ordner nicht gelesen oder der Code nicht
geschrieben werden kann, 2 bei einer fehlerhaften Befehlszeile.
</translation>
    </message>
    <message>
        <source>Try &apos;tagwell-print --help&apos; for more information.</source>
        <translation>„tagwell-print --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>give exactly one FOLDER</source>
        <translation>geben Sie genau einen Ordner FOLDER an</translation>
    </message>
    <message>
        <source>the break number &apos;%1&apos; is negative; it must be from 0 to %2</source>
        <translation>die Anzahl der Bilder pro Zeile „%1“ ist negativ; sie muss zwischen 0 und %2 liegen</translation>
    </message>
    <message>
        <source>the break number &apos;%1&apos; is not a number; it must be from 0 to %2</source>
        <translation>die Anzahl der Bilder pro Zeile „%1“ ist keine Zahl; sie muss zwischen 0 und %2 liegen</translation>
    </message>
    <message>
        <source>the break number &apos;%1&apos; is out of range; it must be from 0 to %2</source>
        <translation>die Anzahl der Bilder pro Zeile „%1“ ist außerhalb des Bereichs; sie muss zwischen 0 und %2 liegen</translation>
    </message>
    <message>
        <source>the FOLDER argument is empty: give the path of a folder</source>
        <translation>das Argument FOLDER ist leer: geben Sie den Pfad eines Ordners an</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>der Ordner „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>the path &quot;%1&quot; is not a folder</source>
        <translation>der Pfad „%1“ ist kein Ordner</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be read</source>
        <translation>der Ordner „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the folder path &quot;%1&quot; is too long</source>
        <translation>der Ordnerpfad „%1“ ist zu lang</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <translation>die Hilfe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <translation>die Version kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot write the code: %1</source>
        <translation>der Code kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::CodeBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::Form1</name>
    <message>
        <source>Image List</source>
        <extracomment>Frame caption; the frame is 121 px wide.</extracomment>
        <translation>Bilderliste</translation>
    </message>
    <message>
        <source>Print Code</source>
        <extracomment>Button that writes the tags into the code box; 73 px wide.</extracomment>
        <translation>Code erstellen</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <extracomment>Frame caption; the frame is 249 px wide.</extracomment>
        <translation>Bilderordner</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Button that opens the folder chooser; 65 px wide.</extracomment>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Html Code</source>
        <extracomment>Frame caption over the code box; the frame is 249 px wide.</extracomment>
        <translation>HTML-Code</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <extracomment>Button; 105 px wide.</extracomment>
        <translation>In Zwischenablage</translation>
    </message>
    <message>
        <source>Clear Code</source>
        <extracomment>Button that empties the code box; 97 px wide.</extracomment>
        <translation>Code löschen</translation>
    </message>
    <message>
        <source>Image List</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the image list.</extracomment>
        <translation>Bilderliste</translation>
    </message>
    <message>
        <source>The GIF pictures of the image folder</source>
        <translation>Die GIF-Bilder des Bilderordners</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the folder box.</extracomment>
        <translation>Bilderordner</translation>
    </message>
    <message>
        <source>The folder whose GIF pictures Print Code turns into tags</source>
        <translation>Der Ordner, dessen GIF-Bilder „Code erstellen“ in Tags umsetzt</translation>
    </message>
    <message>
        <source>Html Code</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the code box.</extracomment>
        <translation>HTML-Code</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu bar</extracomment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Clear Code</source>
        <extracomment>Edit menu: empties the code box</extracomment>
        <translation>Code &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Edit menu: opens the Options window</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>H&amp;ow to use Tagwell</source>
        <extracomment>Help menu: opens the How To window</extracomment>
        <translation>&amp;Anleitung zu Tagwell</translation>
    </message>
    <message>
        <source>&amp;About Tagwell</source>
        <extracomment>Help menu: opens the About window</extracomment>
        <translation>Ü&amp;ber Tagwell</translation>
    </message>
    <message>
        <source>Select the folder containing the pictures to be converted.</source>
        <extracomment>Title of the folder chooser</extracomment>
        <translation>Wählen Sie den Ordner mit den Bildern, die umgesetzt werden sollen.</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::LineField</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::MessageBox</name>
    <message>
        <source>OK</source>
        <extracomment>The message box&apos;s one button</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::frmAbout</name>
    <message>
        <source>About %1</source>
        <extracomment>Window title; %1 is the program&apos;s name, Tagwell.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Html Tagwell</source>
        <extracomment>The program&apos;s full name, as a title; 123 px wide. Usually kept as it is.</extracomment>
        <translation>Html Tagwell</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0; the label is 59 px wide.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free to share</source>
        <extracomment>Under the version: anyone may pass the program on; 91 px wide.</extracomment>
        <translation>Frei weitergeben</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Starts the line &quot;From [a heart] the Tagwell team&quot;, read as &quot;made with love by&quot;: the label is 41 px wide and stands left of the heart.</extracomment>
        <translation>Von</translation>
    </message>
    <message>
        <source>the Tagwell team</source>
        <extracomment>Ends the line &quot;From [a heart] the Tagwell team&quot;, right of the heart; 97 px wide.</extracomment>
        <translation>dem Tagwell-Team</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Button that closes the window; 49 px wide.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::frmHowTo</name>
    <message>
        <source>How To Use Tagwell</source>
        <extracomment>Window title</extracomment>
        <translation>Anleitung zu Tagwell</translation>
    </message>
    <message>
        <source>How To Use Tagwell</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the guide&apos;s text</extracomment>
        <translation>Anleitung zu Tagwell</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Button that closes the window; 81 px wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>A quick guide to using Tagwell:</source>
        <translation>Eine kurze Anleitung zu Tagwell:</translation>
    </message>
    <message>
        <source>1) Click the BROWSE button to select the folder in which the 
pictures you want to code are stored.</source>
        <extracomment>Lines end at about 60 characters, as the box is 313 px wide; BROWSE is the Browse... button, in capitals.</extracomment>
        <translation>1) Klicken Sie auf „Auswählen...“, um den Ordner zu wählen, 
in dem die Bilder liegen, für die Sie Code brauchen.</translation>
    </message>
    <message>
        <source>2) The images will be listed in the Image List. Click on PRINT 
CODE to convert the images into code.</source>
        <extracomment>PRINT CODE is the Print Code button, in capitals.</extracomment>
        <translation>2) Die Bilder erscheinen in der Bilderliste. Klicken Sie auf 
„Code erstellen“, um die Bilder in Code umzusetzen.</translation>
    </message>
    <message>
        <source>3) Once the images are coded, click on COPY TO 
CLIPBOARD to copy the code. Now you are ready to paste 
the code directly into your HTML document.</source>
        <extracomment>COPY TO CLIPBOARD is the Copy To Clipboard button, in capitals.</extracomment>
        <translation>3) Sind die Bilder umgesetzt, klicken Sie auf „In 
Zwischenablage“, um den Code zu kopieren. Nun können Sie 
den Code direkt in Ihr HTML-Dokument einfügen.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>Heading of the paragraphs about the Options window</extracomment>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>       If the images you are using are in a folder on your ftp 
server, or you are linking to them from another web site, then 
enter any file location that you would need to appear before 
the image name. Example: If the file is in Images/Folder1, 
then you would put  Images/Folder1/ into the File Location 
box.</source>
        <extracomment>File Location is the Options window&apos;s box of that name.</extracomment>
        <translation>       Liegen die Bilder in einem Ordner auf Ihrem FTP-
Server oder verweisen Sie von einer anderen Website auf sie, 
dann geben Sie den Dateipfad ein, der vor dem Bildnamen 
stehen muss. Beispiel: Liegt die Datei in Images/Folder1, 
dann geben Sie  Images/Folder1/ in das Feld „Dateipfad“ 
ein.</translation>
    </message>
    <message>
        <source>       To set the number of images displayed in each row on your web site, enter the number of images that should appear in a row into the Break Number box.</source>
        <extracomment>One line of the text, which the box wraps; Break Number is the Options window&apos;s field.</extracomment>
        <translation>       Um festzulegen, wie viele Bilder in jeder Zeile Ihrer Website erscheinen, geben Sie die Zahl der Bilder, die in einer Zeile stehen sollen, in das Feld „Umbruch“ ein.</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::frmOptions</name>
    <message>
        <source>Options</source>
        <extracomment>Window title</extracomment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>File location</source>
        <extracomment>Frame caption over the text put before every image name; the frame is 209 px wide.</extracomment>
        <translation>Dateipfad</translation>
    </message>
    <message>
        <source>Example - images/animals/</source>
        <extracomment>An example of a File location, under its box; the label is 129 px wide. The path itself may be translated too, with a slash at its end.</extracomment>
        <translation>Beispiel: images/animals/</translation>
    </message>
    <message>
        <source>Break &lt;BR&gt;</source>
        <extracomment>Frame caption: the line break tag put after a number of images; 209 px wide.</extracomment>
        <translation>Umbruch &lt;BR&gt;</translation>
    </message>
    <message>
        <source>Insert &lt;BR&gt; after every          images.</source>
        <extracomment>One sentence with the Break number field in it: the 25 px wide field is drawn over the run of blanks, 112 px from the label&apos;s left edge, so that run must reach from before 112 px to past 137 px (add or remove blanks). The label is 193 px wide.</extracomment>
        <translation>&lt;BR&gt; einsetzen nach je          Bildern.</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Button that closes the window; 65 px wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button that empties both boxes; 65 px wide.</extracomment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>File location</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the File location box.</extracomment>
        <translation>Dateipfad</translation>
    </message>
    <message>
        <source>Put before every image name, for example images/animals/</source>
        <translation>Steht vor jedem Bildnamen, zum Beispiel images/animals/</translation>
    </message>
    <message>
        <source>Break number</source>
        <extracomment>Screen reader&apos;s name of the field in the sentence &quot;Insert &lt;BR&gt; after every ... images.&quot;</extracomment>
        <translation>Bilder pro Zeile</translation>
    </message>
    <message>
        <source>Insert &lt;BR&gt; after every this many images; 0 for none</source>
        <translation>Nach je so vielen Bildern ein &lt;BR&gt; einfügen; 0 für keines</translation>
    </message>
    <message>
        <source>Oh No!</source>
        <extracomment>Title of the message that refuses a Break number</extracomment>
        <translation>Oje!</translation>
    </message>
</context>
</TS>
