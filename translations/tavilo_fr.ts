<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>FaceNames</name>
    <message>
        <source>picture %1</source>
        <translation>image %1</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Please reinstall Tavilo</source>
        <translation>Réinstalle Tavilo, s’il te plaît</translation>
    </message>
    <message>
        <source>Tavilo: Error!</source>
        <translation>Tavilo&#xa0;: erreur&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Show!</source>
        <translation>Indice&#xa0;!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>À propos de Tavilo</translation>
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
        <translation>Entre ton nom</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Are you shure?</source>
        <translation>Effacer vraiment les meilleurs scores&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>%1 ms</source>
        <translation>%1&#xa0;ms</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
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
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tavilo v%1
Copyright © 2026 Tavilo developers</source>
        <translation>Tavilo v%1
© 2026 l’équipe de Tavilo</translation>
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
        <translation>Félicitations&#xa0;!!!</translation>
    </message>
</context>
</TS>
