<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>FaceNames</name>
    <message>
        <source>picture %1</source>
        <translation>obrázek %1</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Please reinstall Tavilo</source>
        <translation>Nainstaluj Tavilo znovu</translation>
    </message>
    <message>
        <source>Tavilo: Error!</source>
        <translation>Tavilo: chyba!</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>ERROR</source>
        <translation>CHYBA</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Points</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nová</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>Nejlepší</translation>
    </message>
    <message>
        <source>Show!</source>
        <translation>Napověz!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>O Tavilu</translation>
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
        <translation>Napiš své jméno</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Are you shure?</source>
        <translation>Opravdu vymazat tabulku nejlepších?</translation>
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
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Pauza</translation>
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
        <translation>O programu</translation>
    </message>
    <message>
        <source>Tavilo v%1
Copyright © 2026 Tavilo developers</source>
        <translation>Tavilo v%1
Copyright © 2026 vývojáři Tavila</translation>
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
        <translation>Gratulujeme!!!</translation>
    </message>
</context>
</TS>
