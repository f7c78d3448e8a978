<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>MakeSet</name>
    <message numerus="yes">
        <source>one folder of pictures at a time, not %n: %1</source>
        <translation>
            <numerusform>one folder of pictures at a time, not %n: %1</numerusform>
            <numerusform>one folder of pictures at a time, not %n: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>found %n readable picture(s) in %1, but a set needs %2; nothing was written</source>
        <translation>
            <numerusform>found %n readable picture in %1, but a set needs %2; nothing was written</numerusform>
            <numerusform>found %n readable pictures in %1, but a set needs %2; nothing was written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further file(s) were not used.</source>
        <translation>
            <numerusform>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further file was not used.</numerusform>
            <numerusform>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further files were not used.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SetMaker</name>
    <message numerus="yes">
        <source>%1 of the %2 pictures needed: these %n files could not be read:</source>
        <translation>
            <numerusform>%1 of the %2 pictures needed: this file could not be read:</numerusform>
            <numerusform>%1 of the %2 pictures needed: these %n files could not be read:</numerusform>
        </translation>
    </message>
</context>
</TS>
