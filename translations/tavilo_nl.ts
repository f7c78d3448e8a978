<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>FaceNames</name>
    <message>
        <source>picture %1</source>
        <translation>plaatje %1</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Please reinstall Tavilo</source>
        <translation>Installeer Tavilo opnieuw</translation>
    </message>
    <message>
        <source>Tavilo: Error!</source>
        <translation>Tavilo: fout!</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>ERROR</source>
        <translation>FOUT</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Show!</source>
        <translation>Hint!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Over Tavilo</translation>
    </message>
    <message>
        <source>Tavilo: %1</source>
        <translation>Tavilo: %1</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Input your name</source>
        <translation>Typ je naam</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Are you shure?</source>
        <translation>Weet je zeker dat je de topscores wilt wissen?</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Plaatjes</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tavilo: %1</source>
        <translation>Tavilo: %1</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Tavilo v%1
Copyright © 2026 Tavilo developers</source>
        <translation>Tavilo v%1
© 2026 de makers van Tavilo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TileClick</name>
    <message>
        <source>Congratulations!!!</source>
        <translation>Gefeliciteerd!!!</translation>
    </message>
</context>
</TS>
