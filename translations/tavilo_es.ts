<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>FaceNames</name>
    <message>
        <source>picture %1</source>
        <translation>imagen %1</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Please reinstall Tavilo</source>
        <translation>Vuelve a instalar Tavilo</translation>
    </message>
    <message>
        <source>Tavilo: Error!</source>
        <translation>Tavilo: ¡error!</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Show!</source>
        <translation>¡Pista!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Acerca de Tavilo</translation>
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
        <translation>Escribe tu nombre</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Are you shure?</source>
        <translation>¿Seguro que quieres borrar los récords?</translation>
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
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Tavilo v%1
Copyright © 2026 Tavilo developers</source>
        <translation>Tavilo v%1
© 2026 el equipo de Tavilo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TileClick</name>
    <message>
        <source>Congratulations!!!</source>
        <translation>¡¡¡Enhorabuena!!!</translation>
    </message>
</context>
</TS>
