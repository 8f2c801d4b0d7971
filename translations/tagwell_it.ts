<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Messages</name>
    <message>
        <source>Choose a folder first: type its path or press Browse...</source>
        <extracomment>Browse... is the main window&apos;s button of that name.</extracomment>
        <translation>Scegliere prima una cartella: digitarne il percorso o fare clic su «Sfoglia...».</translation>
    </message>
    <message>
        <source>There is not enough memory to print the code. For very large folders, use tagwell-print.</source>
        <translation>Memoria insufficiente per generare il codice. Per cartelle molto grandi, usare tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to copy the code to the clipboard. For very large folders, use tagwell-print.</source>
        <translation>Memoria insufficiente per copiare il codice negli appunti. Per cartelle molto grandi, usare tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to clear the code. For very large folders, use tagwell-print.</source>
        <translation>Memoria insufficiente per cancellare il codice. Per cartelle molto grandi, usare tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to change the code. For very large folders, use tagwell-print.</source>
        <translation>Memoria insufficiente per modificare il codice. Per cartelle molto grandi, usare tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to choose a folder. For very large folders, use tagwell-print.</source>
        <translation>Memoria insufficiente per scegliere una cartella. Per cartelle molto grandi, usare tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the Options window. For very large folders, use tagwell-print.</source>
        <translation>Memoria insufficiente per aprire la finestra «Opzioni». Per cartelle molto grandi, usare tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the How To window. For very large folders, use tagwell-print.</source>
        <translation>Memoria insufficiente per aprire la finestra «Come usare Tagwell». Per cartelle molto grandi, usare tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the About window. For very large folders, use tagwell-print.</source>
        <translation>Memoria insufficiente per aprire la finestra «Informazioni su Tagwell». Per cartelle molto grandi, usare tagwell-print.</translation>
    </message>
    <message>
        <source>1 image</source>
        <extracomment>The one image of a run of tags too long for the code box</extracomment>
        <translation>1 immagine</translation>
    </message>
    <message numerus="yes">
        <source>%1 images</source>
        <translation>
            <numerusform>%1 immagine</numerusform>
            <numerusform>%1 immagini</numerusform>
        </translation>
    </message>
    <message>
        <source>The code for %1 would be %2 characters long, and the code box takes at most %3 characters, counting the code already in it. Shorten the File location, or use tagwell-print to write the code to a file.</source>
        <extracomment>%1 is &quot;N images&quot; (translated apart), %2 and %3 are numbers of characters with their digits grouped. File location is the Options window&apos;s box of that name.</extracomment>
        <translation>Il codice per %1 sarebbe lungo %2 caratteri, ma la casella del codice ne contiene al massimo %3, compreso il codice già presente. Accorciare il percorso dei file o usare tagwell-print per scrivere il codice in un file.</translation>
    </message>
</context>
<context>
    <name>tagwell</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>La cartella «%1» non esiste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» non è una cartella.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>Impossibile leggere la cartella «%1».</translation>
    </message>
    <message>
        <source>The folder path &quot;%1&quot; is too long.</source>
        <translation>Il percorso della cartella «%1» è troppo lungo.</translation>
    </message>
    <message>
        <source>You cannot choose a negative number</source>
        <extracomment>Refuses a Break number (Options window and tagwell-print --break)</extracomment>
        <translation>Non è possibile scegliere un numero negativo</translation>
    </message>
    <message>
        <source>The break number must be a number, such as 0 or 4</source>
        <translation>Il numero di immagini per riga deve essere un numero, ad esempio 0 o 4</translation>
    </message>
    <message>
        <source>The break number must be from 0 to %1.</source>
        <extracomment>%1 is the largest Break number, 32767</extracomment>
        <translation>Il numero di immagini per riga deve essere compreso tra 0 e %1.</translation>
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
        <translation>Uso: tagwell [opzioni] [FOLDER]
Apre la finestra di Tagwell, che scrive i tag immagine HTML per le immagini GIF
di una cartella. Con FOLDER, o un’immagine GIF al suo interno, la finestra si
apre con quella cartella elencata, come se il suo percorso fosse stato digitato
nella casella della cartella.

Opzioni:
  -h, --help         Mostra questo aiuto ed esce.
  --version          Mostra il numero di versione ed esce.

Sono accettate anche le opzioni proprie di Qt, tra cui -platform NAME,
-display DISPLAY, -style NAME e -reverse. tagwell-print FOLDER scrive il codice
senza finestra.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; needs a value</source>
        <translation>l’opzione «%1» richiede un valore</translation>
    </message>
    <message>
        <source>give at most one FOLDER; &apos;%1&apos; is a second</source>
        <translation>indicare al massimo un FOLDER; «%1» è di troppo</translation>
    </message>
    <message>
        <source>Try &apos;tagwell --help&apos; for more information.</source>
        <translation>Usare «tagwell --help» per ulteriori informazioni.</translation>
    </message>
</context>
<context>
    <name>tagwell-print</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version number and exit.</source>
        <translation>Mostra il numero di versione ed esce.</translation>
    </message>
    <message>
        <source>Text written in front of every file name, byte for byte.</source>
        <translation>Testo scritto prima di ogni nome di file, byte per byte.</translation>
    </message>
    <message>
        <source>Put &lt;BR&gt; after every NUMBER images (0: never; default 0).</source>
        <translation>Mette &lt;BR&gt; ogni NUMBER immagini (0: mai; predefinito 0).</translation>
    </message>
    <message>
        <source>Write the run alone, with no newline at the end.</source>
        <translation>Scrive solo i tag, senza a capo finale.</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>opzione sconosciuta «--%1»</translation>
    </message>
    <message>
        <source>the option &apos;--%1&apos; is ambiguous; possibilities: %2</source>
        <extracomment>%2 lists the options it may stand for, each in quotes, separated by commas.</extracomment>
        <translation>l’opzione «--%1» è ambigua; possibilità: %2</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; takes no value</source>
        <translation>l’opzione «%1» non accetta valori</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; needs a value</source>
        <translation>l’opzione «%1» richiede un valore</translation>
    </message>
    <message>
        <source>unknown option &apos;-%1&apos;</source>
        <translation>opzione sconosciuta «-%1»</translation>
    </message>
    <message>
        <source>Usage: tagwell-print [options] FOLDER
Writes one HTML image tag for every GIF picture of FOLDER, in name order, the run
that &quot;Print Code&quot; puts into an empty code box, and a newline after it (none
when there is no GIF picture).
</source>
        <translation>Uso: tagwell-print [opzioni] FOLDER
Scrive un tag immagine HTML per ogni immagine GIF di FOLDER, in ordine di nome,
ciò che «Genera codice» inserisce in una casella del codice vuota, seguito da un
a capo (nessuno se non ci sono immagini GIF).
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argomenti:</translation>
    </message>
    <message>
        <source>The folder whose GIF files are listed.</source>
        <translation>La cartella di cui elencare i file GIF.</translation>
    </message>
    <message>
        <source>In each tag the file name is written as UTF-8, with the characters &amp; % &quot; # ? : \
and control characters percent-encoded (&amp; as &amp;amp;) and every byte that is not
UTF-8 as %XX.
</source>
        <translation>In ogni tag il nome del file è scritto in UTF-8; i caratteri &amp; % &quot; # ? : \ e
i caratteri di controllo sono codificati come %XX (&amp; come &amp;amp;), come pure ogni
byte che non è UTF-8.
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 when the folder cannot be listed or the code cannot
be written, 2 for a bad command line.
</source>
        <translation>Stato di uscita: 0 se riesce, 1 se non è possibile elencare la cartella o
scrivere il codice, 2 se la riga di comando non è valida.
</translation>
    </message>
    <message>
        <source>Try &apos;tagwell-print --help&apos; for more information.</source>
        <translation>Usare «tagwell-print --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>give exactly one FOLDER</source>
        <translation>indicare esattamente un FOLDER</translation>
    </message>
    <message>
        <source>the break number &apos;%1&apos; is negative; it must be from 0 to %2</source>
        <translation>il valore «%1» di --break è negativo; deve essere compreso tra 0 e %2</translation>
    </message>
    <message>
        <source>the break number &apos;%1&apos; is not a number; it must be from 0 to %2</source>
        <translation>il valore «%1» di --break non è un numero; deve essere compreso tra 0 e %2</translation>
    </message>
    <message>
        <source>the break number &apos;%1&apos; is out of range; it must be from 0 to %2</source>
        <translation>il valore «%1» di --break è fuori dall’intervallo; deve essere compreso tra 0 e %2</translation>
    </message>
    <message>
        <source>the FOLDER argument is empty: give the path of a folder</source>
        <translation>l’argomento FOLDER è vuoto: indicare il percorso di una cartella</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>la cartella «%1» non esiste</translation>
    </message>
    <message>
        <source>the path &quot;%1&quot; is not a folder</source>
        <translation>il percorso «%1» non è una cartella</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be read</source>
        <translation>impossibile leggere la cartella «%1»</translation>
    </message>
    <message>
        <source>the folder path &quot;%1&quot; is too long</source>
        <translation>il percorso della cartella «%1» è troppo lungo</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <translation>impossibile scrivere l’aiuto: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <translation>impossibile scrivere la versione: %1</translation>
    </message>
    <message>
        <source>cannot write the code: %1</source>
        <translation>impossibile scrivere il codice: %1</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::CodeBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::Form1</name>
    <message>
        <source>Image List</source>
        <extracomment>Frame caption; the frame is 121 px wide.</extracomment>
        <translation>Elenco immagini</translation>
    </message>
    <message>
        <source>Print Code</source>
        <extracomment>Button that writes the tags into the code box; 73 px wide.</extracomment>
        <translation>Genera codice</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <extracomment>Frame caption; the frame is 249 px wide.</extracomment>
        <translation>Cartella immagini</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Button that opens the folder chooser; 65 px wide.</extracomment>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Html Code</source>
        <extracomment>Frame caption over the code box; the frame is 249 px wide.</extracomment>
        <translation>Codice HTML</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <extracomment>Button; 105 px wide.</extracomment>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Clear Code</source>
        <extracomment>Button that empties the code box; 97 px wide.</extracomment>
        <translation>Cancella codice</translation>
    </message>
    <message>
        <source>Image List</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the image list.</extracomment>
        <translation>Elenco immagini</translation>
    </message>
    <message>
        <source>The GIF pictures of the image folder</source>
        <translation>Le immagini GIF della cartella immagini</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the folder box.</extracomment>
        <translation>Cartella immagini</translation>
    </message>
    <message>
        <source>The folder whose GIF pictures Print Code turns into tags</source>
        <translation>La cartella le cui immagini GIF «Genera codice» converte in tag</translation>
    </message>
    <message>
        <source>Html Code</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the code box.</extracomment>
        <translation>Codice HTML</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu bar</extracomment>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Clear Code</source>
        <extracomment>Edit menu: empties the code box</extracomment>
        <translation>&amp;Cancella codice</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Edit menu: opens the Options window</extracomment>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar</extracomment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>H&amp;ow to use Tagwell</source>
        <extracomment>Help menu: opens the How To window</extracomment>
        <translation>&amp;Come usare Tagwell</translation>
    </message>
    <message>
        <source>&amp;About Tagwell</source>
        <extracomment>Help menu: opens the About window</extracomment>
        <translation>&amp;Informazioni su Tagwell</translation>
    </message>
    <message>
        <source>Select the folder containing the pictures to be converted.</source>
        <extracomment>Title of the folder chooser</extracomment>
        <translation>Selezionare la cartella contenente le immagini da convertire.</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::LineField</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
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
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Html Tagwell</source>
        <extracomment>The program&apos;s full name, as a title; 123 px wide. Usually kept as it is.</extracomment>
        <translation>Html Tagwell</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0; the label is 59 px wide.</extracomment>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Free to share</source>
        <extracomment>Under the version: anyone may pass the program on; 91 px wide.</extracomment>
        <translation>Libera diffusione</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Starts the line &quot;From [a heart] the Tagwell team&quot;, read as &quot;made with love by&quot;: the label is 41 px wide and stands left of the heart.</extracomment>
        <translation>Con</translation>
    </message>
    <message>
        <source>the Tagwell team</source>
        <extracomment>Ends the line &quot;From [a heart] the Tagwell team&quot;, right of the heart; 97 px wide.</extracomment>
        <translation>dal team Tagwell</translation>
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
        <translation>Come usare Tagwell</translation>
    </message>
    <message>
        <source>How To Use Tagwell</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the guide&apos;s text</extracomment>
        <translation>Come usare Tagwell</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Button that closes the window; 81 px wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>A quick guide to using Tagwell:</source>
        <translation>Breve guida all’uso di Tagwell:</translation>
    </message>
    <message>
        <source>1) Click the BROWSE button to select the folder in which the 
pictures you want to code are stored.</source>
        <extracomment>Lines end at about 60 characters, as the box is 313 px wide; BROWSE is the Browse... button, in capitals.</extracomment>
        <translation>1) Fare clic sul pulsante «Sfoglia...» per selezionare la 
cartella che contiene le immagini da convertire in codice.</translation>
    </message>
    <message>
        <source>2) The images will be listed in the Image List. Click on PRINT 
CODE to convert the images into code.</source>
        <extracomment>PRINT CODE is the Print Code button, in capitals.</extracomment>
        <translation>2) Le immagini verranno elencate in «Elenco immagini». Fare 
clic su «Genera codice» per convertire le immagini in codice.</translation>
    </message>
    <message>
        <source>3) Once the images are coded, click on COPY TO 
CLIPBOARD to copy the code. Now you are ready to paste 
the code directly into your HTML document.</source>
        <extracomment>COPY TO CLIPBOARD is the Copy To Clipboard button, in capitals.</extracomment>
        <translation>3) Una volta convertite le immagini, fare clic su «Copia 
negli appunti» per copiare il codice. Ora è possibile 
incollare il codice direttamente nel documento HTML.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>Heading of the paragraphs about the Options window</extracomment>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>       If the images you are using are in a folder on your ftp 
server, or you are linking to them from another web site, then 
enter any file location that you would need to appear before 
the image name. Example: If the file is in Images/Folder1, 
then you would put  Images/Folder1/ into the File Location 
box.</source>
        <extracomment>File Location is the Options window&apos;s box of that name.</extracomment>
        <translation>       Se le immagini utilizzate si trovano in una cartella 
del server FTP o vengono collegate da un altro sito web, 
immettere il percorso che deve comparire prima del nome 
dell’immagine. Esempio: se il file è in Images/Folder1, 
immettere  Images/Folder1/ nella casella «Percorso dei 
file».</translation>
    </message>
    <message>
        <source>       To set the number of images displayed in each row on your web site, enter the number of images that should appear in a row into the Break Number box.</source>
        <extracomment>One line of the text, which the box wraps; Break Number is the Options window&apos;s field.</extracomment>
        <translation>       Per impostare il numero di immagini visualizzate in ogni riga del sito web, immettere nella casella «A capo» il numero di immagini da inserire in una riga.</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::frmOptions</name>
    <message>
        <source>Options</source>
        <extracomment>Window title</extracomment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>File location</source>
        <extracomment>Frame caption over the text put before every image name; the frame is 209 px wide.</extracomment>
        <translation>Percorso dei file</translation>
    </message>
    <message>
        <source>Example - images/animals/</source>
        <extracomment>An example of a File location, under its box; the label is 129 px wide. The path itself may be translated too, with a slash at its end.</extracomment>
        <translation>Esempio: images/animals/</translation>
    </message>
    <message>
        <source>Break &lt;BR&gt;</source>
        <extracomment>Frame caption: the line break tag put after a number of images; 209 px wide.</extracomment>
        <translation>A capo &lt;BR&gt;</translation>
    </message>
    <message>
        <source>Insert &lt;BR&gt; after every          images.</source>
        <extracomment>One sentence with the Break number field in it: the 25 px wide field is drawn over the run of blanks, 112 px from the label&apos;s left edge, so that run must reach from before 112 px to past 137 px (add or remove blanks). The label is 193 px wide.</extracomment>
        <translation>Inserire un &lt;BR&gt; ogni              immagini.</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Button that closes the window; 65 px wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button that empties both boxes; 65 px wide.</extracomment>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>File location</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the File location box.</extracomment>
        <translation>Percorso dei file</translation>
    </message>
    <message>
        <source>Put before every image name, for example images/animals/</source>
        <translation>Anteposto a ogni nome di immagine, ad esempio images/animals/</translation>
    </message>
    <message>
        <source>Break number</source>
        <extracomment>Screen reader&apos;s name of the field in the sentence &quot;Insert &lt;BR&gt; after every ... images.&quot;</extracomment>
        <translation>Immagini per riga</translation>
    </message>
    <message>
        <source>Insert &lt;BR&gt; after every this many images; 0 for none</source>
        <translation>Inserisce &lt;BR&gt; dopo questo numero di immagini; 0 per nessuno</translation>
    </message>
    <message>
        <source>Oh No!</source>
        <extracomment>Title of the message that refuses a Break number</extracomment>
        <translation>Oh no!</translation>
    </message>
</context>
</TS>
