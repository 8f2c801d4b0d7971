<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Messages</name>
    <message>
        <source>Choose a folder first: type its path or press Browse...</source>
        <extracomment>Browse... is the main window&apos;s button of that name.</extracomment>
        <translation>Choisissez d’abord un dossier&#xa0;: tapez son chemin ou cliquez sur «&#xa0;Parcourir...&#xa0;».</translation>
    </message>
    <message>
        <source>There is not enough memory to print the code. For very large folders, use tagwell-print.</source>
        <translation>La mémoire est insuffisante pour créer le code. Pour les très grands dossiers, utilisez tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to copy the code to the clipboard. For very large folders, use tagwell-print.</source>
        <translation>La mémoire est insuffisante pour copier le code dans le presse-papiers. Pour les très grands dossiers, utilisez tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to clear the code. For very large folders, use tagwell-print.</source>
        <translation>La mémoire est insuffisante pour effacer le code. Pour les très grands dossiers, utilisez tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to change the code. For very large folders, use tagwell-print.</source>
        <translation>La mémoire est insuffisante pour modifier le code. Pour les très grands dossiers, utilisez tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to choose a folder. For very large folders, use tagwell-print.</source>
        <translation>La mémoire est insuffisante pour choisir un dossier. Pour les très grands dossiers, utilisez tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the Options window. For very large folders, use tagwell-print.</source>
        <translation>La mémoire est insuffisante pour ouvrir la fenêtre «&#xa0;Options&#xa0;». Pour les très grands dossiers, utilisez tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the How To window. For very large folders, use tagwell-print.</source>
        <translation>La mémoire est insuffisante pour ouvrir la fenêtre «&#xa0;Comment utiliser Tagwell&#xa0;». Pour les très grands dossiers, utilisez tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the About window. For very large folders, use tagwell-print.</source>
        <translation>La mémoire est insuffisante pour ouvrir la fenêtre «&#xa0;À propos de Tagwell&#xa0;». Pour les très grands dossiers, utilisez tagwell-print.</translation>
    </message>
    <message>
        <source>1 image</source>
        <extracomment>The one image of a run of tags too long for the code box</extracomment>
        <translation>1&#xa0;image</translation>
    </message>
    <message numerus="yes">
        <source>%1 images</source>
        <translation>
            <numerusform>%1&#xa0;image</numerusform>
            <numerusform>%1&#xa0;images</numerusform>
        </translation>
    </message>
    <message>
        <source>The code for %1 would be %2 characters long, and the code box takes at most %3 characters, counting the code already in it. Shorten the File location, or use tagwell-print to write the code to a file.</source>
        <extracomment>%1 is &quot;N images&quot; (translated apart), %2 and %3 are numbers of characters with their digits grouped. File location is the Options window&apos;s box of that name.</extracomment>
        <translation>Le code pour %1 ferait %2&#xa0;caractères, alors que la zone de code en accepte au plus %3, code déjà présent compris. Raccourcissez l’emplacement des fichiers, ou utilisez tagwell-print pour écrire le code dans un fichier.</translation>
    </message>
</context>
<context>
    <name>tagwell</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un dossier.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The folder path &quot;%1&quot; is too long.</source>
        <translation>Le chemin du dossier «&#xa0;%1&#xa0;» est trop long.</translation>
    </message>
    <message>
        <source>You cannot choose a negative number</source>
        <extracomment>Refuses a Break number (Options window and tagwell-print --break)</extracomment>
        <translation>Vous ne pouvez pas choisir un nombre négatif</translation>
    </message>
    <message>
        <source>The break number must be a number, such as 0 or 4</source>
        <translation>Le nombre d’images par ligne doit être un nombre, par exemple 0 ou 4</translation>
    </message>
    <message>
        <source>The break number must be from 0 to %1.</source>
        <extracomment>%1 is the largest Break number, 32767</extracomment>
        <translation>Le nombre d’images par ligne doit être compris entre 0 et %1.</translation>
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
        <translation>Utilisation&#xa0;: tagwell [options] [FOLDER]
Ouvre la fenêtre de Tagwell, qui écrit des balises d’image HTML pour les images
GIF d’un dossier. Avec FOLDER, ou une image GIF de ce dossier, la fenêtre
s’ouvre avec ce dossier listé, comme si son chemin avait été saisi dans la zone
du dossier.

Options&#xa0;:
  -h, --help         Affiche cette aide et quitte.
  --version          Affiche le numéro de version et quitte.

Les options propres à Qt sont aussi acceptées, dont -platform NAME, -display
DISPLAY, -style NAME et -reverse. tagwell-print FOLDER écrit le code sans
fenêtre.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; needs a value</source>
        <translation>l’option «&#xa0;%1&#xa0;» demande une valeur</translation>
    </message>
    <message>
        <source>give at most one FOLDER; &apos;%1&apos; is a second</source>
        <translation>indiquez au plus un FOLDER&#xa0;; «&#xa0;%1&#xa0;» est de trop</translation>
    </message>
    <message>
        <source>Try &apos;tagwell --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;tagwell --help&#xa0;» pour plus d’informations.</translation>
    </message>
</context>
<context>
    <name>tagwell-print</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version number and exit.</source>
        <translation>Affiche le numéro de version et quitte.</translation>
    </message>
    <message>
        <source>Text written in front of every file name, byte for byte.</source>
        <translation>Texte écrit devant chaque nom de fichier, octet par octet.</translation>
    </message>
    <message>
        <source>Put &lt;BR&gt; after every NUMBER images (0: never; default 0).</source>
        <translation>Met &lt;BR&gt; toutes les NUMBER images (0&#xa0;: jamais&#xa0;; défaut 0).</translation>
    </message>
    <message>
        <source>Write the run alone, with no newline at the end.</source>
        <translation>Écrit les balises seules, sans saut de ligne final.</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>option inconnue «&#xa0;--%1&#xa0;»</translation>
    </message>
    <message>
        <source>the option &apos;--%1&apos; is ambiguous; possibilities: %2</source>
        <extracomment>%2 lists the options it may stand for, each in quotes, separated by commas.</extracomment>
        <translation>l’option «&#xa0;--%1&#xa0;» est ambiguë&#xa0;; possibilités&#xa0;: %2</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; takes no value</source>
        <translation>l’option «&#xa0;%1&#xa0;» n’accepte pas de valeur</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; needs a value</source>
        <translation>l’option «&#xa0;%1&#xa0;» demande une valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;-%1&apos;</source>
        <translation>option inconnue «&#xa0;-%1&#xa0;»</translation>
    </message>
    <message>
        <source>Usage: tagwell-print [options] FOLDER
Writes one HTML image tag for every GIF picture of FOLDER, in name order, the run
that &quot;Print Code&quot; puts into an empty code box, and a newline after it (none
when there is no GIF picture).
</source>
        <translation>Utilisation&#xa0;: tagwell-print [options] FOLDER
Écrit une balise d’image HTML pour chaque image GIF de FOLDER, par ordre de nom,
la suite que «&#xa0;Créer le code&#xa0;» place dans une zone de code vide, puis un saut
de ligne (aucun s’il n’y a pas d’image GIF).
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments&#xa0;:</translation>
    </message>
    <message>
        <source>The folder whose GIF files are listed.</source>
        <translation>Le dossier dont les fichiers GIF sont listés.</translation>
    </message>
    <message>
        <source>In each tag the file name is written as UTF-8, with the characters &amp; % &quot; # ? : \
and control characters percent-encoded (&amp; as &amp;amp;) and every byte that is not
UTF-8 as %XX.
</source>
        <translation>Dans chaque balise, le nom de fichier est écrit en UTF-8&#xa0;; les caractères
&amp; % &quot; # ? : \ et les caractères de contrôle sont codés en %XX (&amp; en &amp;amp;),
de même que chaque octet qui n’est pas de l’UTF-8.
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 when the folder cannot be listed or the code cannot
be written, 2 for a bad command line.
</source>
        <translation>Code de sortie&#xa0;: 0 en cas de succès, 1 si le dossier ne peut être listé ou si le
code ne peut être écrit, 2 si la ligne de commande est incorrecte.
</translation>
    </message>
    <message>
        <source>Try &apos;tagwell-print --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;tagwell-print --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>give exactly one FOLDER</source>
        <translation>indiquez exactement un FOLDER</translation>
    </message>
    <message>
        <source>the break number &apos;%1&apos; is negative; it must be from 0 to %2</source>
        <translation>la valeur «&#xa0;%1&#xa0;» de --break est négative&#xa0;; elle doit être comprise entre 0 et %2</translation>
    </message>
    <message>
        <source>the break number &apos;%1&apos; is not a number; it must be from 0 to %2</source>
        <translation>la valeur «&#xa0;%1&#xa0;» de --break n’est pas un nombre&#xa0;; elle doit être comprise entre 0 et %2</translation>
    </message>
    <message>
        <source>the break number &apos;%1&apos; is out of range; it must be from 0 to %2</source>
        <translation>la valeur «&#xa0;%1&#xa0;» de --break est hors limites&#xa0;; elle doit être comprise entre 0 et %2</translation>
    </message>
    <message>
        <source>the FOLDER argument is empty: give the path of a folder</source>
        <translation>l’argument FOLDER est vide&#xa0;: indiquez le chemin d’un dossier</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>le dossier «&#xa0;%1&#xa0;» n’existe pas</translation>
    </message>
    <message>
        <source>the path &quot;%1&quot; is not a folder</source>
        <translation>le chemin «&#xa0;%1&#xa0;» n’est pas un dossier</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be read</source>
        <translation>le dossier «&#xa0;%1&#xa0;» ne peut pas être lu</translation>
    </message>
    <message>
        <source>the folder path &quot;%1&quot; is too long</source>
        <translation>le chemin du dossier «&#xa0;%1&#xa0;» est trop long</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <translation>impossible d’écrire l’aide&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <translation>impossible d’écrire la version&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot write the code: %1</source>
        <translation>impossible d’écrire le code&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::CodeBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::Form1</name>
    <message>
        <source>Image List</source>
        <extracomment>Frame caption; the frame is 121 px wide.</extracomment>
        <translation>Liste d’images</translation>
    </message>
    <message>
        <source>Print Code</source>
        <extracomment>Button that writes the tags into the code box; 73 px wide.</extracomment>
        <translation>Créer le code</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <extracomment>Frame caption; the frame is 249 px wide.</extracomment>
        <translation>Dossier d’images</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Button that opens the folder chooser; 65 px wide.</extracomment>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Html Code</source>
        <extracomment>Frame caption over the code box; the frame is 249 px wide.</extracomment>
        <translation>Code HTML</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <extracomment>Button; 105 px wide.</extracomment>
        <translation>Copier le code</translation>
    </message>
    <message>
        <source>Clear Code</source>
        <extracomment>Button that empties the code box; 97 px wide.</extracomment>
        <translation>Effacer le code</translation>
    </message>
    <message>
        <source>Image List</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the image list.</extracomment>
        <translation>Liste d’images</translation>
    </message>
    <message>
        <source>The GIF pictures of the image folder</source>
        <translation>Les images GIF du dossier d’images</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the folder box.</extracomment>
        <translation>Dossier d’images</translation>
    </message>
    <message>
        <source>The folder whose GIF pictures Print Code turns into tags</source>
        <translation>Le dossier dont «&#xa0;Créer le code&#xa0;» convertit les images GIF en balises</translation>
    </message>
    <message>
        <source>Html Code</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the code box.</extracomment>
        <translation>Code HTML</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu bar</extracomment>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Clear Code</source>
        <extracomment>Edit menu: empties the code box</extracomment>
        <translation>&amp;Effacer le code</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Edit menu: opens the Options window</extracomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>H&amp;ow to use Tagwell</source>
        <extracomment>Help menu: opens the How To window</extracomment>
        <translation>Comment &amp;utiliser Tagwell</translation>
    </message>
    <message>
        <source>&amp;About Tagwell</source>
        <extracomment>Help menu: opens the About window</extracomment>
        <translation>À &amp;propos de Tagwell</translation>
    </message>
    <message>
        <source>Select the folder containing the pictures to be converted.</source>
        <extracomment>Title of the folder chooser</extracomment>
        <translation>Sélectionnez le dossier contenant les images à convertir.</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::LineField</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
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
        <translation>À propos de %1</translation>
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
        <translation>Libre diffusion</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Starts the line &quot;From [a heart] the Tagwell team&quot;, read as &quot;made with love by&quot;: the label is 41 px wide and stands left of the heart.</extracomment>
        <translation>Avec</translation>
    </message>
    <message>
        <source>the Tagwell team</source>
        <extracomment>Ends the line &quot;From [a heart] the Tagwell team&quot;, right of the heart; 97 px wide.</extracomment>
        <translation>l’équipe Tagwell</translation>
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
        <translation>Comment utiliser Tagwell</translation>
    </message>
    <message>
        <source>How To Use Tagwell</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the guide&apos;s text</extracomment>
        <translation>Comment utiliser Tagwell</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Button that closes the window; 81 px wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>A quick guide to using Tagwell:</source>
        <translation>Petit guide d’utilisation de Tagwell&#xa0;:</translation>
    </message>
    <message>
        <source>1) Click the BROWSE button to select the folder in which the 
pictures you want to code are stored.</source>
        <extracomment>Lines end at about 60 characters, as the box is 313 px wide; BROWSE is the Browse... button, in capitals.</extracomment>
        <translation>1) Cliquez sur le bouton «&#xa0;Parcourir...&#xa0;» pour choisir le 
dossier où sont rangées les images que vous voulez coder.</translation>
    </message>
    <message>
        <source>2) The images will be listed in the Image List. Click on PRINT 
CODE to convert the images into code.</source>
        <extracomment>PRINT CODE is the Print Code button, in capitals.</extracomment>
        <translation>2) Les images s’affichent dans la «&#xa0;Liste d’images&#xa0;». Cliquez 
sur «&#xa0;Créer le code&#xa0;» pour convertir les images en code.</translation>
    </message>
    <message>
        <source>3) Once the images are coded, click on COPY TO 
CLIPBOARD to copy the code. Now you are ready to paste 
the code directly into your HTML document.</source>
        <extracomment>COPY TO CLIPBOARD is the Copy To Clipboard button, in capitals.</extracomment>
        <translation>3) Une fois les images codées, cliquez sur «&#xa0;Copier le 
code&#xa0;» pour le placer dans le presse-papiers. Vous pouvez 
alors le coller directement dans votre document HTML.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>Heading of the paragraphs about the Options window</extracomment>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>       If the images you are using are in a folder on your ftp 
server, or you are linking to them from another web site, then 
enter any file location that you would need to appear before 
the image name. Example: If the file is in Images/Folder1, 
then you would put  Images/Folder1/ into the File Location 
box.</source>
        <extracomment>File Location is the Options window&apos;s box of that name.</extracomment>
        <translation>       Si les images que vous utilisez sont dans un dossier 
de votre serveur FTP, ou si vous les liez depuis un autre 
site web, indiquez l’emplacement qui doit précéder le nom 
de l’image. Exemple&#xa0;: si le fichier est dans Images/Folder1, 
vous saisirez  Images/Folder1/ dans le champ «&#xa0;Emplacement 
des fichiers&#xa0;».</translation>
    </message>
    <message>
        <source>       To set the number of images displayed in each row on your web site, enter the number of images that should appear in a row into the Break Number box.</source>
        <extracomment>One line of the text, which the box wraps; Break Number is the Options window&apos;s field.</extracomment>
        <translation>       Pour définir le nombre d’images affichées sur chaque ligne de votre site web, indiquez le nombre d’images à placer sur une ligne dans le champ «&#xa0;Saut de ligne&#xa0;».</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::frmOptions</name>
    <message>
        <source>Options</source>
        <extracomment>Window title</extracomment>
        <translation>Options</translation>
    </message>
    <message>
        <source>File location</source>
        <extracomment>Frame caption over the text put before every image name; the frame is 209 px wide.</extracomment>
        <translation>Emplacement des fichiers</translation>
    </message>
    <message>
        <source>Example - images/animals/</source>
        <extracomment>An example of a File location, under its box; the label is 129 px wide. The path itself may be translated too, with a slash at its end.</extracomment>
        <translation>Exemple&#xa0;: images/animals/</translation>
    </message>
    <message>
        <source>Break &lt;BR&gt;</source>
        <extracomment>Frame caption: the line break tag put after a number of images; 209 px wide.</extracomment>
        <translation>Saut de ligne &lt;BR&gt;</translation>
    </message>
    <message>
        <source>Insert &lt;BR&gt; after every          images.</source>
        <extracomment>One sentence with the Break number field in it: the 25 px wide field is drawn over the run of blanks, 112 px from the label&apos;s left edge, so that run must reach from before 112 px to past 137 px (add or remove blanks). The label is 193 px wide.</extracomment>
        <translation>Insérer &lt;BR&gt; toutes les          images.</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Button that closes the window; 65 px wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button that empties both boxes; 65 px wide.</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>File location</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the File location box.</extracomment>
        <translation>Emplacement des fichiers</translation>
    </message>
    <message>
        <source>Put before every image name, for example images/animals/</source>
        <translation>Placé devant chaque nom d’image, par exemple images/animals/</translation>
    </message>
    <message>
        <source>Break number</source>
        <extracomment>Screen reader&apos;s name of the field in the sentence &quot;Insert &lt;BR&gt; after every ... images.&quot;</extracomment>
        <translation>Images par ligne</translation>
    </message>
    <message>
        <source>Insert &lt;BR&gt; after every this many images; 0 for none</source>
        <translation>Insère &lt;BR&gt; après ce nombre d’images&#xa0;; 0 pour aucun</translation>
    </message>
    <message>
        <source>Oh No!</source>
        <extracomment>Title of the message that refuses a Break number</extracomment>
        <translation>Oh non&#xa0;!</translation>
    </message>
</context>
</TS>
