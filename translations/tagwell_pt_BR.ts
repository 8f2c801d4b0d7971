<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Messages</name>
    <message>
        <source>Choose a folder first: type its path or press Browse...</source>
        <extracomment>Browse... is the main window&apos;s button of that name.</extracomment>
        <translation>Escolha primeiro uma pasta: digite o caminho dela ou clique em “Procurar...”.</translation>
    </message>
    <message>
        <source>There is not enough memory to print the code. For very large folders, use tagwell-print.</source>
        <translation>Não há memória suficiente para gerar o código. Para pastas muito grandes, use o tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to copy the code to the clipboard. For very large folders, use tagwell-print.</source>
        <translation>Não há memória suficiente para copiar o código para a área de transferência. Para pastas muito grandes, use o tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to clear the code. For very large folders, use tagwell-print.</source>
        <translation>Não há memória suficiente para limpar o código. Para pastas muito grandes, use o tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to change the code. For very large folders, use tagwell-print.</source>
        <translation>Não há memória suficiente para alterar o código. Para pastas muito grandes, use o tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to choose a folder. For very large folders, use tagwell-print.</source>
        <translation>Não há memória suficiente para escolher uma pasta. Para pastas muito grandes, use o tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the Options window. For very large folders, use tagwell-print.</source>
        <translation>Não há memória suficiente para abrir a janela “Opções”. Para pastas muito grandes, use o tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the How To window. For very large folders, use tagwell-print.</source>
        <translation>Não há memória suficiente para abrir a janela “Como usar o Tagwell”. Para pastas muito grandes, use o tagwell-print.</translation>
    </message>
    <message>
        <source>There is not enough memory to open the About window. For very large folders, use tagwell-print.</source>
        <translation>Não há memória suficiente para abrir a janela “Sobre o Tagwell”. Para pastas muito grandes, use o tagwell-print.</translation>
    </message>
    <message>
        <source>1 image</source>
        <extracomment>The one image of a run of tags too long for the code box</extracomment>
        <translation>1 imagem</translation>
    </message>
    <message numerus="yes">
        <source>%1 images</source>
        <translation>
            <numerusform>%1 imagem</numerusform>
            <numerusform>%1 imagens</numerusform>
        </translation>
    </message>
    <message>
        <source>The code for %1 would be %2 characters long, and the code box takes at most %3 characters, counting the code already in it. Shorten the File location, or use tagwell-print to write the code to a file.</source>
        <extracomment>%1 is &quot;N images&quot; (translated apart), %2 and %3 are numbers of characters with their digits grouped. File location is the Options window&apos;s box of that name.</extracomment>
        <translation>O código para %1 teria %2 caracteres, e a caixa de código aceita no máximo %3, contando o código que já está nela. Encurte o local dos arquivos ou use o tagwell-print para gravar o código em um arquivo.</translation>
    </message>
</context>
<context>
    <name>tagwell</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>A pasta “%1” não existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>“%1” não é uma pasta.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>Não é possível ler a pasta “%1”.</translation>
    </message>
    <message>
        <source>The folder path &quot;%1&quot; is too long.</source>
        <translation>O caminho da pasta “%1” é longo demais.</translation>
    </message>
    <message>
        <source>You cannot choose a negative number</source>
        <extracomment>Refuses a Break number (Options window and tagwell-print --break)</extracomment>
        <translation>Você não pode escolher um número negativo</translation>
    </message>
    <message>
        <source>The break number must be a number, such as 0 or 4</source>
        <translation>O número de imagens por linha deve ser um número, como 0 ou 4</translation>
    </message>
    <message>
        <source>The break number must be from 0 to %1.</source>
        <extracomment>%1 is the largest Break number, 32767</extracomment>
        <translation>O número de imagens por linha deve estar entre 0 e %1.</translation>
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
        <translation>Uso: tagwell [opções] [FOLDER]
Abre a janela do Tagwell, que escreve tags de imagem HTML para as imagens GIF de
uma pasta. Com FOLDER, ou uma imagem GIF dentro dela, a janela abre com essa
pasta listada, como se o caminho dela tivesse sido digitado na caixa da pasta.

Opções:
  -h, --help         Mostra esta ajuda e sai.
  --version          Mostra o número da versão e sai.

As opções do próprio Qt também são aceitas, entre elas -platform NAME,
-display DISPLAY, -style NAME e -reverse. tagwell-print FOLDER escreve o código
sem janela.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; needs a value</source>
        <translation>a opção “%1” precisa de um valor</translation>
    </message>
    <message>
        <source>give at most one FOLDER; &apos;%1&apos; is a second</source>
        <translation>informe no máximo um FOLDER; “%1” está sobrando</translation>
    </message>
    <message>
        <source>Try &apos;tagwell --help&apos; for more information.</source>
        <translation>Tente “tagwell --help” para mais informações.</translation>
    </message>
</context>
<context>
    <name>tagwell-print</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version number and exit.</source>
        <translation>Mostra o número da versão e sai.</translation>
    </message>
    <message>
        <source>Text written in front of every file name, byte for byte.</source>
        <translation>Texto escrito antes de cada nome de arquivo, byte a byte.</translation>
    </message>
    <message>
        <source>Put &lt;BR&gt; after every NUMBER images (0: never; default 0).</source>
        <translation>Põe &lt;BR&gt; a cada NUMBER imagens (0: nunca; padrão 0).</translation>
    </message>
    <message>
        <source>Write the run alone, with no newline at the end.</source>
        <translation>Escreve só as tags, sem quebra de linha no final.</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>opção desconhecida “--%1”</translation>
    </message>
    <message>
        <source>the option &apos;--%1&apos; is ambiguous; possibilities: %2</source>
        <extracomment>%2 lists the options it may stand for, each in quotes, separated by commas.</extracomment>
        <translation>a opção “--%1” é ambígua; possibilidades: %2</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; takes no value</source>
        <translation>a opção “%1” não aceita valor</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; needs a value</source>
        <translation>a opção “%1” precisa de um valor</translation>
    </message>
    <message>
        <source>unknown option &apos;-%1&apos;</source>
        <translation>opção desconhecida “-%1”</translation>
    </message>
    <message>
        <source>Usage: tagwell-print [options] FOLDER
Writes one HTML image tag for every GIF picture of FOLDER, in name order, the run
that &quot;Print Code&quot; puts into an empty code box, and a newline after it (none
when there is no GIF picture).
</source>
        <translation>Uso: tagwell-print [opções] FOLDER
Escreve uma tag de imagem HTML para cada imagem GIF de FOLDER, em ordem de nome,
o mesmo que “Gerar código” põe em uma caixa de código vazia, e uma quebra de
linha depois (nenhuma quando não há imagem GIF).
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>The folder whose GIF files are listed.</source>
        <translation>A pasta cujos arquivos GIF são listados.</translation>
    </message>
    <message>
        <source>In each tag the file name is written as UTF-8, with the characters &amp; % &quot; # ? : \
and control characters percent-encoded (&amp; as &amp;amp;) and every byte that is not
UTF-8 as %XX.
</source>
        <translation>Em cada tag, o nome do arquivo é escrito em UTF-8; os caracteres &amp; % &quot; # ? : \
e os caracteres de controle são codificados como %XX (&amp; como &amp;amp;), assim como
cada byte que não é UTF-8.
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 when the folder cannot be listed or the code cannot
be written, 2 for a bad command line.
</source>
        <translation>Status de saída: 0 em caso de sucesso, 1 quando a pasta não pode ser listada ou
o código não pode ser gravado, 2 para uma linha de comando inválida.
</translation>
    </message>
    <message>
        <source>Try &apos;tagwell-print --help&apos; for more information.</source>
        <translation>Tente “tagwell-print --help” para mais informações.</translation>
    </message>
    <message>
        <source>give exactly one FOLDER</source>
        <translation>informe exatamente um FOLDER</translation>
    </message>
    <message>
        <source>the break number &apos;%1&apos; is negative; it must be from 0 to %2</source>
        <translation>o valor “%1” de --break é negativo; deve estar entre 0 e %2</translation>
    </message>
    <message>
        <source>the break number &apos;%1&apos; is not a number; it must be from 0 to %2</source>
        <translation>o valor “%1” de --break não é um número; deve estar entre 0 e %2</translation>
    </message>
    <message>
        <source>the break number &apos;%1&apos; is out of range; it must be from 0 to %2</source>
        <translation>o valor “%1” de --break está fora do intervalo; deve estar entre 0 e %2</translation>
    </message>
    <message>
        <source>the FOLDER argument is empty: give the path of a folder</source>
        <translation>o argumento FOLDER está vazio: informe o caminho de uma pasta</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>a pasta “%1” não existe</translation>
    </message>
    <message>
        <source>the path &quot;%1&quot; is not a folder</source>
        <translation>o caminho “%1” não é uma pasta</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be read</source>
        <translation>não é possível ler a pasta “%1”</translation>
    </message>
    <message>
        <source>the folder path &quot;%1&quot; is too long</source>
        <translation>o caminho da pasta “%1” é longo demais</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <translation>não é possível escrever a ajuda: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <translation>não é possível escrever a versão: %1</translation>
    </message>
    <message>
        <source>cannot write the code: %1</source>
        <translation>não é possível escrever o código: %1</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::CodeBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::Form1</name>
    <message>
        <source>Image List</source>
        <extracomment>Frame caption; the frame is 121 px wide.</extracomment>
        <translation>Lista de imagens</translation>
    </message>
    <message>
        <source>Print Code</source>
        <extracomment>Button that writes the tags into the code box; 73 px wide.</extracomment>
        <translation>Gerar código</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <extracomment>Frame caption; the frame is 249 px wide.</extracomment>
        <translation>Pasta de imagens</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Button that opens the folder chooser; 65 px wide.</extracomment>
        <translation>Procurar...</translation>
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
        <translation>Limpar código</translation>
    </message>
    <message>
        <source>Image List</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the image list.</extracomment>
        <translation>Lista de imagens</translation>
    </message>
    <message>
        <source>The GIF pictures of the image folder</source>
        <translation>As imagens GIF da pasta de imagens</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the folder box.</extracomment>
        <translation>Pasta de imagens</translation>
    </message>
    <message>
        <source>The folder whose GIF pictures Print Code turns into tags</source>
        <translation>A pasta cujas imagens GIF o botão “Gerar código” converte em tags</translation>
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu bar</extracomment>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Clear Code</source>
        <extracomment>Edit menu: empties the code box</extracomment>
        <translation>&amp;Limpar código</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Edit menu: opens the Options window</extracomment>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar</extracomment>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>H&amp;ow to use Tagwell</source>
        <extracomment>Help menu: opens the How To window</extracomment>
        <translation>&amp;Como usar o Tagwell</translation>
    </message>
    <message>
        <source>&amp;About Tagwell</source>
        <extracomment>Help menu: opens the About window</extracomment>
        <translation>&amp;Sobre o Tagwell</translation>
    </message>
    <message>
        <source>Select the folder containing the pictures to be converted.</source>
        <extracomment>Title of the folder chooser</extracomment>
        <translation>Selecione a pasta que contém as imagens a serem convertidas.</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::LineField</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Html Tagwell</source>
        <extracomment>The program&apos;s full name, as a title; 123 px wide. Usually kept as it is.</extracomment>
        <translation>Html Tagwell</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0; the label is 59 px wide.</extracomment>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Free to share</source>
        <extracomment>Under the version: anyone may pass the program on; 91 px wide.</extracomment>
        <translation>Livre distribuição</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Starts the line &quot;From [a heart] the Tagwell team&quot;, read as &quot;made with love by&quot;: the label is 41 px wide and stands left of the heart.</extracomment>
        <translation>Com</translation>
    </message>
    <message>
        <source>the Tagwell team</source>
        <extracomment>Ends the line &quot;From [a heart] the Tagwell team&quot;, right of the heart; 97 px wide.</extracomment>
        <translation>da equipe Tagwell</translation>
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
        <translation>Como usar o Tagwell</translation>
    </message>
    <message>
        <source>How To Use Tagwell</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the guide&apos;s text</extracomment>
        <translation>Como usar o Tagwell</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Button that closes the window; 81 px wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>A quick guide to using Tagwell:</source>
        <translation>Guia rápido de uso do Tagwell:</translation>
    </message>
    <message>
        <source>1) Click the BROWSE button to select the folder in which the 
pictures you want to code are stored.</source>
        <extracomment>Lines end at about 60 characters, as the box is 313 px wide; BROWSE is the Browse... button, in capitals.</extracomment>
        <translation>1) Clique no botão “Procurar...” para selecionar a pasta em 
que estão as imagens que você deseja transformar em código.</translation>
    </message>
    <message>
        <source>2) The images will be listed in the Image List. Click on PRINT 
CODE to convert the images into code.</source>
        <extracomment>PRINT CODE is the Print Code button, in capitals.</extracomment>
        <translation>2) As imagens serão listadas na “Lista de imagens”. Clique 
em “Gerar código” para converter as imagens em código.</translation>
    </message>
    <message>
        <source>3) Once the images are coded, click on COPY TO 
CLIPBOARD to copy the code. Now you are ready to paste 
the code directly into your HTML document.</source>
        <extracomment>COPY TO CLIPBOARD is the Copy To Clipboard button, in capitals.</extracomment>
        <translation>3) Depois que as imagens forem codificadas, clique em 
“Copiar código” para copiá-lo para a área de transferência. 
Agora você pode colá-lo direto no seu documento HTML.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>Heading of the paragraphs about the Options window</extracomment>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>       If the images you are using are in a folder on your ftp 
server, or you are linking to them from another web site, then 
enter any file location that you would need to appear before 
the image name. Example: If the file is in Images/Folder1, 
then you would put  Images/Folder1/ into the File Location 
box.</source>
        <extracomment>File Location is the Options window&apos;s box of that name.</extracomment>
        <translation>       Se as imagens que você usa estão em uma pasta do seu 
servidor FTP, ou se você cria links para elas em outro site, 
digite o local dos arquivos que deve aparecer antes do nome 
da imagem. Exemplo: se o arquivo está em Images/Folder1, 
então digite  Images/Folder1/ na caixa “Local dos 
arquivos”.</translation>
    </message>
    <message>
        <source>       To set the number of images displayed in each row on your web site, enter the number of images that should appear in a row into the Break Number box.</source>
        <extracomment>One line of the text, which the box wraps; Break Number is the Options window&apos;s field.</extracomment>
        <translation>       Para definir quantas imagens são exibidas em cada linha do seu site, digite na caixa “Quebra de linha” o número de imagens que devem aparecer em uma linha.</translation>
    </message>
</context>
<context>
    <name>tagwell::ui::frmOptions</name>
    <message>
        <source>Options</source>
        <extracomment>Window title</extracomment>
        <translation>Opções</translation>
    </message>
    <message>
        <source>File location</source>
        <extracomment>Frame caption over the text put before every image name; the frame is 209 px wide.</extracomment>
        <translation>Local dos arquivos</translation>
    </message>
    <message>
        <source>Example - images/animals/</source>
        <extracomment>An example of a File location, under its box; the label is 129 px wide. The path itself may be translated too, with a slash at its end.</extracomment>
        <translation>Exemplo: images/animals/</translation>
    </message>
    <message>
        <source>Break &lt;BR&gt;</source>
        <extracomment>Frame caption: the line break tag put after a number of images; 209 px wide.</extracomment>
        <translation>Quebra de linha &lt;BR&gt;</translation>
    </message>
    <message>
        <source>Insert &lt;BR&gt; after every          images.</source>
        <extracomment>One sentence with the Break number field in it: the 25 px wide field is drawn over the run of blanks, 112 px from the label&apos;s left edge, so that run must reach from before 112 px to past 137 px (add or remove blanks). The label is 193 px wide.</extracomment>
        <translation>Inserir um &lt;BR&gt; a cada           imagens.</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Button that closes the window; 65 px wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button that empties both boxes; 65 px wide.</extracomment>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>File location</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the File location box.</extracomment>
        <translation>Local dos arquivos</translation>
    </message>
    <message>
        <source>Put before every image name, for example images/animals/</source>
        <translation>Colocado antes de cada nome de imagem, por exemplo images/animals/</translation>
    </message>
    <message>
        <source>Break number</source>
        <extracomment>Screen reader&apos;s name of the field in the sentence &quot;Insert &lt;BR&gt; after every ... images.&quot;</extracomment>
        <translation>Imagens por linha</translation>
    </message>
    <message>
        <source>Insert &lt;BR&gt; after every this many images; 0 for none</source>
        <translation>Insere &lt;BR&gt; após esse número de imagens; 0 para nenhum</translation>
    </message>
    <message>
        <source>Oh No!</source>
        <extracomment>Title of the message that refuses a Break number</extracomment>
        <translation>Ah, não!</translation>
    </message>
</context>
</TS>
