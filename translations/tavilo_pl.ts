<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>FaceNames</name>
    <message>
        <source>picture %1</source>
        <translation>obrazek %1</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Please reinstall Tavilo</source>
        <translation>Zainstaluj Tavilo ponownie</translation>
    </message>
    <message>
        <source>Tavilo: Error!</source>
        <translation>Tavilo: błąd!</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>ERROR</source>
        <translation>BŁĄD</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowa</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>Najlepsi</translation>
    </message>
    <message>
        <source>Show!</source>
        <translation>Podpowiedź!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>O Tavilo</translation>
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
        <translation>Wpisz swoje imię</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Are you shure?</source>
        <translation>Na pewno wyczyścić listę najlepszych?</translation>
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
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Obrazki</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Czas</translation>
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
        <translation>O programie</translation>
    </message>
    <message>
        <source>Tavilo v%1
Copyright © 2026 Tavilo developers</source>
        <translation>Tavilo v%1
Copyright © 2026 twórcy Tavilo</translation>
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
        <translation>Gratulacje!!!</translation>
    </message>
</context>
</TS>
