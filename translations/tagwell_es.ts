<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Messages</name>
    <message>
        <source>Choose a folder first: type its path or press Browse...</source>
        <extracomment>Browse... is the main window&apos;s button of that name.</extracomment>
        <translation>Elija primero una carpeta: escriba su ruta o haga clic en «Examinar...».</translation>
    </message>
    <message>
        <source>There is not enough memory to print the code. For very large folders, use tagwell-print.</source>
        <translation>No hay memoria suficiente para crear el código. Para carpetas muy grandes, use tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to copy the code to the clipboard. For very large folders, use tagwell-print.</source>
        <translation>No hay memoria suficiente para copiar el código al portapapeles. Para carpetas muy grandes, use tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to clear the code. For very large folders, use tagwell-print.</source>
        <translation>No hay memoria suficiente para borrar el código. Para carpetas muy grandes, use tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to change the code. For very large folders, use tagwell-print.</source>
        <translation>No hay memoria suficiente para modificar el código. Para carpetas muy grandes, use tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to choose a folder. For very large folders, use tagwell-print.</source>
        <translation>No hay memoria suficiente para elegir una carpeta. Para carpetas muy grandes, use tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the Options window. For very large folders, use tagwell-print.</source>
        <translation>No hay memoria suficiente para abrir la ventana «Opciones». Para carpetas muy grandes, use tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the How To window. For very large folders, use tagwell-print.</source>
        <translation>No hay memoria suficiente para abrir la ventana «Cómo usar Tagwell». Para carpetas muy grandes, use tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the About window. For very large folders, use tagwell-print.</source>
        <translation>No hay memoria suficiente para abrir la ventana «Acerca de Tagwell». Para carpetas muy grandes, use tagwell-print.</translation>
    </message>
    <message>
        <source>1 image</source>
        <extracomment>The one image of a run of tags too long for the code box</extracomment>
        <translation>1 imagen</translation>
    </message>
    <message numerus="yes">
        <source>%1 images</source>
        <translation>
            <numerusform>%1 imagen</numerusform>
            <numerusform>%1 imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>The code for %1 would be %2 characters long, and the code box takes at most %3 characters, counting the code already in it. Shorten the File location, or use tagwell-print to write the code to a file.</source>
        <extracomment>%1 is &quot;N images&quot; (translated apart), %2 and %3 are numbers of characters with their digits grouped. File location is the Options window&apos;s box of that name.</extracomment>
        <translation>El código para %1 tendría %2 caracteres, y el cuadro de código admite como máximo %3, contando el código que ya contiene. Acorte la ubicación de los archivos o use tagwell-print para escribir el código en un archivo.</translation>
    </message>
</context>
<context>
    <name>tagwell</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» no es una carpeta.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer la carpeta «%1».</translation>
    </message>
    <message>
        <source>The folder path &quot;%1&quot; is too long.</source>
        <translation>La ruta de la carpeta «%1» es demasiado larga.</translation>
    </message>
    <message>
        <source>You cannot choose a negative number</source>
        <extracomment>Refuses a Break number (Options window and tagwell-print --break)</extracomment>
        <translation>No puede elegir un número negativo</translation>
    </message>
    <message>
        <source>The break number must be a number, such as 0 or 4</source>
        <translation>El número de imágenes por fila debe ser un número, como 0 o 4</translation>
    </message>
    <message>
        <source>The break number must be from 0 to %1.</source>
        <extracomment>%1 is the largest Break number, 32767</extracomment>
        <translation>El número de imágenes por fila debe estar entre 0 y %1.</translation>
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
        <translation>Uso: tagwell [opciones] [FOLDER]
Abre la ventana de Tagwell, que escribe etiquetas de imagen HTML para las
imágenes GIF de una carpeta. Con FOLDER, o una imagen GIF de esa carpeta, la
ventana se abre con esa carpeta listada, como si su ruta se hubiera escrito en
el cuadro de la carpeta.

Opciones:
  -h, --help         Muestra esta ayuda y sale.
  --version          Muestra el número de versión y sale.

También se aceptan las opciones propias de Qt, entre ellas -platform NAME,
-display DISPLAY, -style NAME y -reverse. tagwell-print FOLDER escribe el
código sin ventana.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>give at most one FOLDER; &apos;%1&apos; is a second</source>
        <translation>indique como máximo un FOLDER; «%1» sobra</translation>
    </message>
    <message>
        <source>Try &apos;tagwell --help&apos; for more information.</source>
        <translation>Pruebe «tagwell --help» para más información.</translation>
    </message>
</context>
<context>
    <name>tagwell-print</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the version number and exit.</source>
        <translation>Muestra el número de versión y sale.</translation>
    </message>
    <message>
        <source>Text written in front of every file name, byte for byte.</source>
        <translation>Texto antepuesto a cada nombre de archivo, byte a byte.</translation>
    </message>
    <message>
        <source>Put &lt;BR&gt; after every NUMBER images (0: never; default 0).</source>
        <translation>Pone &lt;BR&gt; cada NUMBER imágenes (0: nunca; por omisión 0).</translation>
    </message>
    <message>
        <source>Write the run alone, with no newline at the end.</source>
        <translation>Escribe solo las etiquetas, sin salto de línea al final.</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>opción desconocida «--%1»</translation>
    </message>
    <message>
        <source>the option &apos;--%1&apos; is ambiguous; possibilities: %2</source>
        <extracomment>%2 lists the options it may stand for, each in quotes, separated by commas.</extracomment>
        <translation>la opción «--%1» es ambigua; posibilidades: %2</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; takes no value</source>
        <translation>la opción «%1» no admite ningún valor</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>unknown option &apos;-%1&apos;</source>
        <translation>opción desconocida «-%1»</translation>
    </message>
    <message>
        <source>Usage: tagwell-print [options] FOLDER
Writes one HTML image tag for every GIF picture of FOLDER, in name order, the run
that &quot;Print Code&quot; puts into an empty code box, and a newline after it (none
when there is no GIF picture).
</source>
        <translation>Uso: tagwell-print [opciones] FOLDER
Escribe una etiqueta de imagen HTML por cada imagen GIF de FOLDER, por orden de
nombre, lo mismo que «Crear código» pone en un cuadro de código vacío, y un
salto de línea al final (ninguno si no hay imágenes GIF).
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>The folder whose GIF files are listed.</source>
        <translation>La carpeta cuyos archivos GIF se listan.</translation>
    </message>
    <message>
        <source>In each tag the file name is written as UTF-8, with the characters &amp; % &quot; # ? : \
and control characters percent-encoded (&amp; as &amp;amp;) and every byte that is not
UTF-8 as %XX.
</source>
        <translation>En cada etiqueta el nombre de archivo se escribe en UTF-8; los caracteres
&amp; % &quot; # ? : \ y los de control se codifican como %XX (&amp; como &amp;amp;), igual que
cada byte que no sea UTF-8.
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 when the folder cannot be listed or the code cannot
be written, 2 for a bad command line.
</source>
        <translation>Estado de salida: 0 si todo va bien, 1 si no se puede listar la carpeta o
escribir el código, 2 si la línea de órdenes es incorrecta.
</translation>
    </message>
    <message>
        <source>Try &apos;tagwell-print --help&apos; for more information.</source>
        <translation>Pruebe «tagwell-print --help» para más información.</translation>
    </message>
    <message>
        <source>give exactly one FOLDER</source>
        <translation>indique exactamente un FOLDER</translation>
    </message>
    <message>
        <source>the break number &apos;%1&apos; is negative; it must be from 0 to %2</source>
        <translation>el valor «%1» de --break es negativo; debe estar entre 0 y %2</translation>
    </message>
    <message>
        <source>the break number &apos;%1&apos; is not a number; it must be from 0 to %2</source>
        <translation>el valor «%1» de --break no es un número; debe estar entre 0 y %2</translation>
    </message>
    <message>
        <source>the break number &apos;%1&apos; is out of range; it must be from 0 to %2</source>
        <translation>el valor «%1» de --break está fuera de rango; debe estar entre 0 y %2</translation>
    </message>
    <message>
        <source>the FOLDER argument is empty: give the path of a folder</source>
        <translation>el argumento FOLDER está vacío: indique la ruta de una carpeta</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>la carpeta «%1» no existe</translation>
    </message>
    <message>
        <source>the path &quot;%1&quot; is not a folder</source>
        <translation>la ruta «%1» no es una carpeta</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be read</source>
        <translation>no se puede leer la carpeta «%1»</translation>
    </message>
    <message>
        <source>the folder path &quot;%1&quot; is too long</source>
        <translation>la ruta de la carpeta «%1» es demasiado larga</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <translation>no se puede escribir la ayuda: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <translation>no se puede escribir la versión: %1</translation>
    </message>
    <message>
        <source>cannot write the code: %1</source>
        <translation>no se puede escribir el código: %1</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::CodeBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::Form1</name>
    <message>
        <source>Image List</source>
        <extracomment>Frame caption; the frame is 121 px wide.</extracomment>
        <translation>Lista de imágenes</translation>
    </message>
    <message>
        <source>Print Code</source>
        <extracomment>Button that writes the tags into the code box; 73 px wide.</extracomment>
        <translation>Crear código</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <extracomment>Frame caption; the frame is 249 px wide.</extracomment>
        <translation>Carpeta de imágenes</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Button that opens the folder chooser; 65 px wide.</extracomment>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Html Code</source>
        <extracomment>Frame caption over the code box; the frame is 249 px wide.</extracomment>
        <translation>Código HTML</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <extracomment>Button; 105 px wide.</extracomment>
        <translation>Copiar código</translation>
    </message>
    <message>
        <source>Clear Code</source>
        <extracomment>Button that empties the code box; 97 px wide.</extracomment>
        <translation>Borrar código</translation>
    </message>
    <message>
        <source>Image List</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the image list.</extracomment>
        <translation>Lista de imágenes</translation>
    </message>
    <message>
        <source>The GIF pictures of the image folder</source>
        <translation>Las imágenes GIF de la carpeta de imágenes</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the folder box.</extracomment>
        <translation>Carpeta de imágenes</translation>
    </message>
    <message>
        <source>The folder whose GIF pictures Print Code turns into tags</source>
        <translation>La carpeta cuyas imágenes GIF convierte en etiquetas «Crear código»</translation>
    </message>
    <message>
        <source>Html Code</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the code box.</extracomment>
        <translation>Código HTML</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu bar</extracomment>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Clear Code</source>
        <extracomment>Edit menu: empties the code box</extracomment>
        <translation>&amp;Borrar código</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Edit menu: opens the Options window</extracomment>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>H&amp;ow to use Tagwell</source>
        <extracomment>Help menu: opens the How To window</extracomment>
        <translation>&amp;Cómo usar Tagwell</translation>
    </message>
    <message>
        <source>&amp;About Tagwell</source>
        <extracomment>Help menu: opens the About window</extracomment>
        <translation>&amp;Acerca de Tagwell</translation>
    </message>
    <message>
        <source>Select the folder containing the pictures to be converted.</source>
        <extracomment>Title of the folder chooser</extracomment>
        <translation>Seleccione la carpeta que contiene las imágenes que se van a convertir.</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::LineField</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::MessageBox</name>
    <message>
        <source>OK</source>
        <extracomment>The message box&apos;s one button</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::frmAbout</name>
    <message>
        <source>About %1</source>
        <extracomment>Window title; %1 is the program&apos;s name, Tagwell.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Html Tagwell</source>
        <extracomment>The program&apos;s full name, as a title; 123 px wide. Usually kept as it is.</extracomment>
        <translation>Html Tagwell</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0; the label is 59 px wide.</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Free to share</source>
        <extracomment>Under the version: anyone may pass the program on; 91 px wide.</extracomment>
        <translation>Libre difusión</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Starts the line &quot;From [a heart] the Tagwell team&quot;, read as &quot;made with love by&quot;: the label is 41 px wide and stands left of the heart.</extracomment>
        <translation>Con</translation>
    </message>
    <message>
        <source>the Tagwell team</source>
        <extracomment>Ends the line &quot;From [a heart] the Tagwell team&quot;, right of the heart; 97 px wide.</extracomment>
        <translation>el equipo Tagwell</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Button that closes the window; 49 px wide.</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::frmHowTo</name>
    <message>
        <source>How To Use Tagwell</source>
        <extracomment>Window title</extracomment>
        <translation>Cómo usar Tagwell</translation>
    </message>
    <message>
        <source>How To Use Tagwell</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the guide&apos;s text</extracomment>
        <translation>Cómo usar Tagwell</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Button that closes the window; 81 px wide.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>A quick guide to using Tagwell:</source>
        <translation>Guía rápida de uso de Tagwell:</translation>
    </message>
    <message>
        <source>1) Click the BROWSE button to select the folder in which the 
pictures you want to code are stored.</source>
        <extracomment>Lines end at about 60 characters, as the box is 313 px wide; BROWSE is the Browse... button, in capitals.</extracomment>
        <translation>1) Haga clic en el botón «Examinar...» para seleccionar la 
carpeta donde se guardan las imágenes que desea codificar.</translation>
    </message>
    <message>
        <source>2) The images will be listed in the Image List. Click on PRINT 
CODE to convert the images into code.</source>
        <extracomment>PRINT CODE is the Print Code button, in capitals.</extracomment>
        <translation>2) Las imágenes aparecerán en la «Lista de imágenes». Haga 
clic en «Crear código» para convertirlas en código.</translation>
    </message>
    <message>
        <source>3) Once the images are coded, click on COPY TO 
CLIPBOARD to copy the code. Now you are ready to paste 
the code directly into your HTML document.</source>
        <extracomment>COPY TO CLIPBOARD is the Copy To Clipboard button, in capitals.</extracomment>
        <translation>3) Cuando las imágenes estén codificadas, haga clic en 
«Copiar código» para copiarlo al portapapeles. Ya puede 
pegar el código directamente en su documento HTML.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>Heading of the paragraphs about the Options window</extracomment>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>       If the images you are using are in a folder on your ftp 
server, or you are linking to them from another web site, then 
enter any file location that you would need to appear before 
the image name. Example: If the file is in Images/Folder1, 
then you would put  Images/Folder1/ into the File Location 
box.</source>
        <extracomment>File Location is the Options window&apos;s box of that name.</extracomment>
        <translation>       Si las imágenes que usa están en una carpeta de su 
servidor FTP o las enlaza desde otro sitio web, escriba la 
ubicación de archivo que deba aparecer delante del nombre 
de la imagen. Ejemplo: si el archivo está en Images/Folder1, 
escriba  Images/Folder1/ en el cuadro «Ubicación de los 
archivos».</translation>
    </message>
    <message>
        <source>       To set the number of images displayed in each row on your web site, enter the number of images that should appear in a row into the Break Number box.</source>
        <extracomment>One line of the text, which the box wraps; Break Number is the Options window&apos;s field.</extracomment>
        <translation>       Para definir el número de imágenes que se muestran en cada fila de su sitio web, escriba en el cuadro «Salto de línea» el número de imágenes que deben aparecer en una fila.</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::frmOptions</name>
    <message>
        <source>Options</source>
        <extracomment>Window title</extracomment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>File location</source>
        <extracomment>Frame caption over the text put before every image name; the frame is 209 px wide.</extracomment>
        <translation>Ubicación de los archivos</translation>
    </message>
    <message>
        <source>Example - images/animals/</source>
        <extracomment>An example of a File location, under its box; the label is 129 px wide. The path itself may be translated too, with a slash at its end.</extracomment>
        <translation>Ejemplo: images/animals/</translation>
    </message>
    <message>
        <source>Break &lt;BR&gt;</source>
        <extracomment>Frame caption: the line break tag put after a number of images; 209 px wide.</extracomment>
        <translation>Salto de línea &lt;BR&gt;</translation>
    </message>
    <message>
        <source>Insert &lt;BR&gt; after every          images.</source>
        <extracomment>One sentence with the Break number field in it: the 25 px wide field is drawn over the run of blanks, 112 px from the label&apos;s left edge, so that run must reach from before 112 px to past 137 px (add or remove blanks). The label is 193 px wide.</extracomment>
        <translation>Insertar un &lt;BR&gt; cada             imágenes.</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Button that closes the window; 65 px wide.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button that empties both boxes; 65 px wide.</extracomment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>File location</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the File location box.</extracomment>
        <translation>Ubicación de los archivos</translation>
    </message>
    <message>
        <source>Put before every image name, for example images/animals/</source>
        <translation>Se antepone a cada nombre de imagen, por ejemplo images/animals/</translation>
    </message>
    <message>
        <source>Break number</source>
        <extracomment>Screen reader&apos;s name of the field in the sentence &quot;Insert &lt;BR&gt; after every ... images.&quot;</extracomment>
        <translation>Imágenes por fila</translation>
    </message>
    <message>
        <source>Insert &lt;BR&gt; after every this many images; 0 for none</source>
        <translation>Inserta &lt;BR&gt; tras este número de imágenes; 0 para ninguno</translation>
    </message>
    <message>
        <source>Oh No!</source>
        <extracomment>Title of the message that refuses a Break number</extracomment>
        <translation>¡Oh, no!</translation>
    </message>
</context>
</TS>
