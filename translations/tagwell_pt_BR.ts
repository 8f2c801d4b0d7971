<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Messages</name>
    <message>
        <source>Choose a folder first: type its path or press Browse...</source>
        <extracomment>Browse... is the main window&apos;s button of that name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to print the code. For very large folders, use tagwell-print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to copy the code to the clipboard. For very large folders, use tagwell-print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to clear the code. For very large folders, use tagwell-print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to change the code. For very large folders, use tagwell-print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to choose a folder. For very large folders, use tagwell-print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to open the Options window. For very large folders, use tagwell-print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to open the How To window. For very large folders, use tagwell-print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to open the About window. For very large folders, use tagwell-print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 image</source>
        <extracomment>The one image of a run of tags too long for the code box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 images</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The code for %1 would be %2 characters long, and the code box takes at most %3 characters, counting the code already in it. Shorten the File location, or use tagwell-print to write the code to a file.</source>
        <extracomment>%1 is &quot;N images&quot; (translated apart), %2 and %3 are numbers of characters with their digits grouped. File location is the Options window&apos;s box of that name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagwell</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder path &quot;%1&quot; is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot choose a negative number</source>
        <extracomment>Refuses a Break number (Options window and tagwell-print --break)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The break number must be a number, such as 0 or 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The break number must be from 0 to %1.</source>
        <extracomment>%1 is the largest Break number, 32767</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagwell</source>
        <extracomment>The program&apos;s name, the main window&apos;s and the messages&apos; title; usually kept as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagwell::ui::CodeBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagwell::ui::Form1</name>
    <message>
        <source>Image List</source>
        <extracomment>Frame caption; the frame is 121 px wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Code</source>
        <extracomment>Button that writes the tags into the code box; 73 px wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Folder</source>
        <extracomment>Frame caption; the frame is 249 px wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Button that opens the folder chooser; 65 px wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Html Code</source>
        <extracomment>Frame caption over the code box; the frame is 249 px wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <extracomment>Button; 105 px wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Code</source>
        <extracomment>Button that empties the code box; 97 px wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image List</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the image list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The GIF pictures of the image folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Folder</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the folder box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder whose GIF pictures Print Code turns into tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Html Code</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the code box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu bar</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Code</source>
        <extracomment>Edit menu: empties the code box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Edit menu: opens the Options window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;ow to use Tagwell</source>
        <extracomment>Help menu: opens the How To window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tagwell</source>
        <extracomment>Help menu: opens the About window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the folder containing the pictures to be converted.</source>
        <extracomment>Title of the folder chooser</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagwell::ui::LineField</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagwell::ui::MessageBox</name>
    <message>
        <source>OK</source>
        <extracomment>The message box&apos;s one button</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagwell::ui::frmAbout</name>
    <message>
        <source>About %1</source>
        <extracomment>Window title; %1 is the program&apos;s name, Tagwell.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Html Tagwell</source>
        <extracomment>The program&apos;s full name, as a title; 123 px wide. Usually kept as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0; the label is 59 px wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free to share</source>
        <extracomment>Under the version: anyone may pass the program on; 91 px wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Starts the line &quot;From [a heart] the Tagwell team&quot;, read as &quot;made with love by&quot;: the label is 41 px wide and stands left of the heart.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Tagwell team</source>
        <extracomment>Ends the line &quot;From [a heart] the Tagwell team&quot;, right of the heart; 97 px wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Button that closes the window; 49 px wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagwell::ui::frmHowTo</name>
    <message>
        <source>How To Use Tagwell</source>
        <extracomment>Window title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How To Use Tagwell</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the guide&apos;s text</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Button that closes the window; 81 px wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quick guide to using Tagwell:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1) Click the BROWSE button to select the folder in which the 
pictures you want to code are stored.</source>
        <extracomment>Lines end at about 60 characters, as the box is 313 px wide; BROWSE is the Browse... button, in capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2) The images will be listed in the Image List. Click on PRINT 
CODE to convert the images into code.</source>
        <extracomment>PRINT CODE is the Print Code button, in capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3) Once the images are coded, click on COPY TO 
CLIPBOARD to copy the code. Now you are ready to paste 
the code directly into your HTML document.</source>
        <extracomment>COPY TO CLIPBOARD is the Copy To Clipboard button, in capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>Heading of the paragraphs about the Options window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       If the images you are using are in a folder on your ftp 
server, or you are linking to them from another web site, then 
enter any file location that you would need to appear before 
the image name. Example: If the file is in Images/Folder1, 
then you would put  Images/Folder1/ into the File Location 
box.</source>
        <extracomment>File Location is the Options window&apos;s box of that name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       To set the number of images displayed in each row on your web site, enter the number of images that should appear in a row into the Break Number box.</source>
        <extracomment>One line of the text, which the box wraps; Break Number is the Options window&apos;s field.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagwell::ui::frmOptions</name>
    <message>
        <source>Options</source>
        <extracomment>Window title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File location</source>
        <extracomment>Frame caption over the text put before every image name; the frame is 209 px wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example - images/animals/</source>
        <extracomment>An example of a File location, under its box; the label is 129 px wide. The path itself may be translated too, with a slash at its end.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break &lt;BR&gt;</source>
        <extracomment>Frame caption: the line break tag put after a number of images; 209 px wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert &lt;BR&gt; after every          images.</source>
        <extracomment>One sentence with the Break number field in it: the 25 px wide field is drawn over the run of blanks, 112 px from the label&apos;s left edge, so that run must reach from before 112 px to past 137 px (add or remove blanks). The label is 193 px wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>Button that closes the window; 65 px wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button that empties both boxes; 65 px wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File location</source>
        <comment>accessible name</comment>
        <extracomment>Screen reader&apos;s name of the File location box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put before every image name, for example images/animals/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break number</source>
        <extracomment>Screen reader&apos;s name of the field in the sentence &quot;Insert &lt;BR&gt; after every ... images.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert &lt;BR&gt; after every this many images; 0 for none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oh No!</source>
        <extracomment>Title of the message that refuses a Break number</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
