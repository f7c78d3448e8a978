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
    <name>LeadersFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>A link to a file that is not the player&apos;s own</source>
        <translation>Un enlace a un archivo que no es del jugador</translation>
    </message>
    <message>
        <source>A link that is not the player&apos;s own</source>
        <translation>Un enlace que no es del jugador</translation>
    </message>
</context>
<context>
    <name>MakeSet</name>
    <message>
        <source>Turns a folder of photos into a picture set for Tavilo, the memory game of pairs.</source>
        <translation>Convierte una carpeta de fotos en una colección de imágenes para Tavilo, el juego de memoria.</translation>
    </message>
    <message>
        <source>It takes the first %1 pictures in PICTURES_FOLDER that it can read, in the natural order of their file names (2 before 10), turned upright as their EXIF orientation says. It reads these formats here: %2.</source>
        <translation>Toma las primeras %1 imágenes legibles de PICTURES_FOLDER, en el orden natural de sus nombres de archivo (2 antes que 10), enderezadas según su orientación EXIF. Aquí lee estos formatos: %2.</translation>
    </message>
    <message>
        <source>Each picture is cropped to its centred square and scaled smoothly to %1 x %1 pixels. The set is written as the folder NAME holding 1.bmp to %2.bmp (24-bit BMP), the back of the tiles as Space.bmp, and names.txt, which names each face after its photo&apos;s file name without the extension (&quot;7=Grandma&quot;), for screen readers.</source>
        <translation>Cada imagen se recorta a su cuadrado central y se escala con suavizado a %1 x %1 píxeles. La colección se escribe como la carpeta NAME con 1.bmp a %2.bmp (BMP de 24 bits), el dorso de las fichas como Space.bmp y names.txt, que nombra cada imagen según el nombre de archivo de su foto sin la extensión («7=Abuela»), para los lectores de pantalla.</translation>
    </message>
    <message>
        <source>Folders and hidden files in PICTURES_FOLDER are passed over. A file that is no readable picture is named on standard error, with the reason, and skipped: so are FIFOs and devices, SVG drawings, and pictures larger than %1 pixels a side or %2 million in all. With fewer than %3 readable pictures nothing is written.</source>
        <translation>Las carpetas y los archivos ocultos de PICTURES_FOLDER se pasan por alto. Un archivo que no es una imagen legible se indica en la salida de errores, con el motivo, y se salta; igual que las FIFO y los dispositivos, los dibujos SVG y las imágenes de más de %1 píxeles de lado o %2 millones en total. Con menos de %3 imágenes legibles no se escribe nada.</translation>
    </message>
    <message>
        <source>The set is written to a hidden folder first and renamed into place once it is complete, so a failure, or Ctrl+C, leaves nothing behind. An existing set is never overwritten without --replace, and --replace replaces only a folder that holds nothing but a set&apos;s files, never the folder of the photos.</source>
        <translation>La colección se escribe primero en una carpeta oculta y se renombra cuando está completa, así que un fallo, o Ctrl+C, no deja nada. Una colección existente nunca se sobrescribe sin --replace, y --replace solo sustituye una carpeta que no tiene más que los archivos de una colección, nunca la carpeta de las fotos.</translation>
    </message>
    <message>
        <source>Tavilo lists your sets in Options, after the sets that come with the game; a set named like one of those is not listed.</source>
        <translation>Tavilo muestra tus colecciones en Opciones, después de las que trae el juego; una colección que se llame como una de ellas no aparece.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the set was written, 1 when nothing was written, 2 when the command line is wrong, 130 when stopped.</source>
        <translation>Estado de salida: 0 si se escribió la colección, 1 si no se escribió nada, 2 si la línea de órdenes es incorrecta, 130 si se detuvo.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Try &apos;tavilo-makeset --help&apos; for more information.</source>
        <translation>Prueba «tavilo-makeset --help» para saber más.</translation>
    </message>
    <message>
        <source>The set&apos;s name as Options lists it; by default the name of PICTURES_FOLDER. It may not begin with &quot;.&quot;, hold &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 bytes.</source>
        <translation>El nombre de la colección tal como lo muestra Opciones; por omisión, el de PICTURES_FOLDER. No puede empezar por «.», contener «/», «\» ni caracteres de control, ni ocupar más de %1 bytes.</translation>
    </message>
    <message>
        <source>The back of the tiles, made from PICTURE as the faces are. Without it a back is drawn in the style of the game&apos;s own sets.</source>
        <translation>El dorso de las fichas, hecho con PICTURE como las imágenes. Sin él se dibuja un dorso al estilo de las colecciones que trae el juego.</translation>
    </message>
    <message>
        <source>Where the set goes, as FOLDER/NAME; made if missing. By default your own sets, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx when XDG_DATA_HOME is unset), here %1.</source>
        <translation>Dónde va la colección, como FOLDER/NAME; se crea si falta. Por omisión tus propias colecciones, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx sin XDG_DATA_HOME), aquí %1.</translation>
    </message>
    <message>
        <source>The folder of photos.</source>
        <translation>La carpeta de las fotos.</translation>
    </message>
    <message>
        <source>which folder of pictures? Name it last.</source>
        <translation>¿qué carpeta de imágenes? Indícala al final.</translation>
    </message>
    <message numerus="yes">
        <source>one folder of pictures at a time, not %n: %1</source>
        <translation>
            <numerusform>una sola carpeta de imágenes cada vez, no %n: %1</numerusform>
            <numerusform>una sola carpeta de imágenes cada vez, no %n: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>una colección no puede llamarse «%1»: %2</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2 (the name is the folder&apos;s; choose another with --name)</source>
        <translation>una colección no puede llamarse «%1»: %2 (el nombre es el de la carpeta; elige otro con --name)</translation>
    </message>
    <message>
        <source>there is a set &quot;%1&quot; in %2 already; --replace replaces it</source>
        <translation>ya hay una colección «%1» en %2; --replace la sustituye</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; no se ha escrito nada</translation>
    </message>
    <message>
        <source>skipped %1: its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>se salta %1: su nombre no es UTF-8 válido, así que no se puede abrir por su nombre; cámbiale el nombre para usarlo</translation>
    </message>
    <message>
        <source>stopped; nothing was written</source>
        <translation>detenido; no se ha escrito nada</translation>
    </message>
    <message>
        <source>[%1/%2] Reading %3</source>
        <translation>[%1/%2] Leyendo %3</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>se salta %1: %2</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels; it will look blurred</source>
        <translation>%1 solo mide %2 x %3 píxeles; se verá borrosa</translation>
    </message>
    <message numerus="yes">
        <source>found %n readable picture(s) in %1, but a set needs %2; nothing was written</source>
        <translation>
            <numerusform>hay %n imagen legible en %1, pero una colección necesita %2; no se ha escrito nada</numerusform>
            <numerusform>hay %n imágenes legibles en %1, pero una colección necesita %2; no se ha escrito nada</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Escribiendo la colección: %1 de %2 archivos</translation>
    </message>
    <message numerus="yes">
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further file(s) were not used.</source>
        <translation>
            <numerusform>Se ha creado la colección «%1» en %2 con %3 imágenes; %n archivo más no se ha usado.</numerusform>
            <numerusform>Se ha creado la colección «%1» en %2 con %3 imágenes; %n archivos más no se han usado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures.</source>
        <translation>Se ha creado la colección «%1» en %2 con %3 imágenes.</translation>
    </message>
    <message>
        <source>note: Tavilo comes with a set named &quot;%1&quot;, which Options lists instead of yours; --name gives yours another name.</source>
        <translation>nota: Tavilo trae una colección llamada «%1», que Opciones muestra en lugar de la tuya; --name le da otro nombre a la tuya.</translation>
    </message>
    <message>
        <source>Choose it in Tavilo&apos;s Options.</source>
        <translation>Elígela en las Opciones de Tavilo.</translation>
    </message>
    <message>
        <source>Replace a set of the same name in FOLDER, when it is a whole set and nothing else: Space.bmp, 1.bmp to %1.bmp, and names files (names.txt, names.de.txt).</source>
        <translation>Sustituye una colección del mismo nombre en FOLDER si está completa y no contiene nada más: Space.bmp, 1.bmp a %1.bmp y los archivos de nombres (names.txt, names.es.txt).</translation>
    </message>
    <message>
        <source>Gives each face a partner picture, which the other tile of its pair shows: the first %1 pictures of FOLDER that can be read, in the same natural order, become 1b.bmp to %1b.bmp, named in names.txt after their file names (&quot;7b=Grandpa&quot;). Every face needs its partner: with fewer readable pictures in FOLDER nothing is written. FOLDER may be neither PICTURES_FOLDER nor the folder the set goes into.</source>
        <translation>Da a cada imagen una compañera, que se muestra en la otra ficha de su pareja: las primeras %1 imágenes legibles de FOLDER, en el mismo orden natural, pasan a ser 1b.bmp a %1b.bmp, nombradas en names.txt según sus nombres de archivo («7b=Abuelo»). Cada imagen necesita su compañera: con menos imágenes legibles en FOLDER no se escribe nada. FOLDER no puede ser PICTURES_FOLDER ni la carpeta a la que va la colección.</translation>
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
    <message>
        <source>The picture set &quot;%1&quot; cannot be opened: %2</source>
        <translation>No se puede abrir la colección de imágenes «%1»: %2</translation>
    </message>
</context>
<context>
    <name>OwnSets</name>
    <message>
        <source>Tavilo comes with a set named &quot;%1&quot;, which Options would list instead of yours</source>
        <translation>Tavilo trae una colección llamada «%1», que Opciones mostraría en lugar de la tuya</translation>
    </message>
    <message>
        <source>you have a set named &quot;%1&quot; already</source>
        <translation>ya tienes una colección llamada «%1»</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>¡Gana %1!</translation>
    </message>
    <message>
        <source>A draw: %1 share the highest score!</source>
        <translation>Empate: ¡%1 comparten la puntuación más alta!</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1: %2 puntos</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation>El archivo ocupa más de %1 bytes</translation>
    </message>
</context>
<context>
    <name>SetMaker</name>
    <message>
        <source>the picture is %1 x %2 pixels, too large to read (a %3 picture may have at most %4 pixels a side and %5 million in all)</source>
        <translation>la imagen mide %1 x %2 píxeles, demasiado grande para leerla (una imagen %3 puede tener como mucho %4 píxeles de lado y %5 millones en total)</translation>
    </message>
    <message>
        <source>progressive JPEG</source>
        <translation>JPEG progresiva</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels in %3 scans, too many to read (a JPEG of this size may have at most %4 scans)</source>
        <translation>la imagen tiene %1 x %2 píxeles en %3 pasadas, demasiadas para leerla (un JPEG de este tamaño puede tener como máximo %4 pasadas)</translation>
    </message>
    <message>
        <source>not a picture in a format this program reads</source>
        <translation>no es una imagen en un formato que este programa lea</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short (%1)</source>
        <translation>la imagen está dañada o incompleta (%1)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>no hay imagen</translation>
    </message>
    <message>
        <source>a set needs a name</source>
        <translation>una colección necesita un nombre</translation>
    </message>
    <message>
        <source>a name beginning with &quot;.&quot; is hidden from the game&apos;s list of sets</source>
        <translation>un nombre que empieza por «.» queda oculto en la lista de colecciones</translation>
    </message>
    <message>
        <source>a folder name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>un nombre de carpeta no puede contener «/» ni «\»</translation>
    </message>
    <message>
        <source>a folder name cannot hold control characters</source>
        <translation>un nombre de carpeta no puede contener caracteres de control</translation>
    </message>
    <message>
        <source>a set&apos;s name cannot hold characters that change the direction of writing; letters of any script are welcome</source>
        <translation>el nombre de una colección no puede contener caracteres que cambien la dirección de la escritura; las letras de cualquier escritura son bienvenidas</translation>
    </message>
    <message>
        <source>a set&apos;s name needs a visible character, or Options shows an empty entry</source>
        <translation>el nombre de una colección necesita un carácter visible, o Opciones mostrará una entrada vacía</translation>
    </message>
    <message>
        <source>the name is %1 bytes long; a folder name holds at most %2</source>
        <translation>el nombre ocupa %1 bytes; un nombre de carpeta admite como mucho %2</translation>
    </message>
    <message>
        <source>%1 is no set folder; it is left as it is</source>
        <translation>%1 no es una carpeta de colección; se deja como está</translation>
    </message>
    <message>
        <source>%1 holds the photos the set is made of; it is left as it is</source>
        <translation>%1 contiene las fotos con las que se hace la colección; se deja como está</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is</source>
        <translation>no se puede leer %1; se deja como está</translation>
    </message>
    <message>
        <source>%1 holds %2, which no picture set of this program holds; only a set it made is replaced, and this folder is left as it is</source>
        <translation>%1 contiene %2, que ninguna colección de imágenes de este programa contiene; solo se sustituye una colección que él haya hecho, y esta carpeta se deja como está</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>no existe la carpeta %1</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>cannot read the folder %1</source>
        <translation>no se puede leer la carpeta %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>an SVG drawing is not read, as it may bring in other files</source>
        <translation>un dibujo SVG no se lee, porque puede incluir otros archivos</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>la imagen está incompleta</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>una colección no puede llamarse «%1»: %2</translation>
    </message>
    <message>
        <source>a set needs %1 faces</source>
        <translation>una colección necesita %1 imágenes</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>a set named &quot;%1&quot; is already in %2</source>
        <translation>ya hay una colección llamada «%1» en %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1</source>
        <translation>no se puede escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>cannot replace the set %1</source>
        <translation>no se puede sustituir la colección %1</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1</source>
        <translation>no se puede colocar la colección como %1</translation>
    </message>
    <message>
        <source>%1 lacks %2, which every picture set holds; only a whole set is replaced, and this folder is left as it is</source>
        <translation>%1 no contiene %2, que tiene toda colección de imágenes; solo se sustituye una colección completa, y esta carpeta se deja como está</translation>
    </message>
    <message>
        <source>%1 belongs to another user; it is left as it is</source>
        <translation>%1 pertenece a otro usuario; se deja como está</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1: %2</source>
        <translation>no se puede escribir en la carpeta %1: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was to be written, was moved or replaced by someone else</source>
        <translation>otra persona ha movido o sustituido la carpeta %1, en la que se iba a escribir la colección</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was written, was moved or replaced by someone else</source>
        <translation>otra persona ha movido o sustituido la carpeta %1, en la que se ha escrito la colección</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1: %2</source>
        <translation>no se puede colocar la colección como %1: %2</translation>
    </message>
    <message>
        <source>the set %1 was moved or replaced by someone else; it is left as it is</source>
        <translation>otra persona ha movido o sustituido la colección %1; se deja como está</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed (%2) and stays in %3</source>
        <translation>la colección ya está colocada como %1, pero la colección anterior no se ha podido eliminar (%2) y queda en %3</translation>
    </message>
    <message>
        <source>cannot remove the set %1 to replace it: %2; it is left as it is</source>
        <translation>no se puede eliminar la colección %1 para sustituirla: %2; se deja como está</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed and stays in %2</source>
        <translation>la colección ya está colocada como %1, pero la colección anterior no se ha podido eliminar y queda en %2</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>su nombre no es UTF-8 válido, así que no se puede abrir por su nombre; cámbiale el nombre para usarlo</translation>
    </message>
    <message>
        <source>%1 of the %2 pictures needed: the folder holds no more pictures.</source>
        <translation>%1 de las %2 imágenes necesarias: la carpeta no tiene más imágenes.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %2 pictures needed: these %n files could not be read:</source>
        <translation>
            <numerusform>%1 de las %2 imágenes necesarias: no se ha podido leer este %n archivo:</numerusform>
            <numerusform>%1 de las %2 imágenes necesarias: no se han podido leer estos %n archivos:</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot use %1 as the back: %2</source>
        <translation>no se puede usar %1 como dorso: %2</translation>
    </message>
    <message>
        <source>the folder of partner pictures %1 may be neither the folder of photos nor the folder the set goes into</source>
        <translation>la carpeta de las imágenes compañeras %1 no puede ser ni la carpeta de las fotos ni la carpeta a la que va la colección</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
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
    <name>TBoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>36 tiles in six rows of six. The arrow keys move between the tiles, Space or Enter turns one up; F4 shows where a partner lies.</source>
        <translation>36 fichas en seis filas de seis. Con las flechas pasas de una ficha a otra, Espacio o Intro da la vuelta a una; F4 muestra dónde está su pareja.</translation>
    </message>
    <message>
        <source>Tile %1, empty</source>
        <translation>Ficha %1, vacía</translation>
    </message>
    <message>
        <source>Tile %1, face down</source>
        <translation>Ficha %1, boca abajo</translation>
    </message>
    <message>
        <source>Tile %1, %2, matched</source>
        <translation>Ficha %1, %2, emparejada</translation>
    </message>
    <message>
        <source>Tile %1, %2</source>
        <translation>Ficha %1, %2</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Hint: tile %1</source>
        <translation>Pista: ficha %1</translation>
    </message>
    <message>
        <source>Hint: tiles %1 and %2</source>
        <translation>Pista: fichas %1 y %2</translation>
    </message>
    <message>
        <source>New game, Points %1</source>
        <translation>Nueva partida, puntos: %1</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. Points %3</source>
        <translation>Ficha %1, %2, ¡pareja! Puntos: %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. Points %3</source>
        <translation>Ficha %1, %2, no es pareja. Puntos: %3</translation>
    </message>
    <message>
        <source>The hint cost %1 points. Points %2</source>
        <translation>La pista ha costado %1 puntos. Puntos: %2</translation>
    </message>
    <message>
        <source>All pairs found. Your final score: %1 points.</source>
        <translation>¡Todas las parejas encontradas! Tu puntuación final: %1.</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. %3, points %4</source>
        <translation>Ficha %1, %2, ¡pareja! %3, puntos: %4</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. %3, points %4</source>
        <translation>Ficha %1, %2, no es pareja. %3, puntos: %4</translation>
    </message>
    <message>
        <source>The hint cost %1 points. %2, points %3</source>
        <translation>La pista ha costado %1 puntos. %2, puntos: %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 points</source>
        <translation>Turno de %1, %2 puntos</translation>
    </message>
    <message>
        <source>All pairs found. %1 wins with %2 points.</source>
        <translation>¡Todas las parejas encontradas! Gana %1 con %2 puntos.</translation>
    </message>
    <message>
        <source>All pairs found. A draw: %1 share the highest score, %2 points.</source>
        <translation>¡Todas las parejas encontradas! Empate: %1 comparten la puntuación más alta, %2 puntos.</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 puntos</translation>
    </message>
    <message>
        <source>New game, Points %1. The frame is on tile %2</source>
        <translation>Nueva partida, puntos: %1. El marco está en la ficha %2</translation>
    </message>
    <message>
        <source>Edge of the board, tile %1</source>
        <translation>Borde del tablero, ficha %1</translation>
    </message>
    <message>
        <source>the word %1</source>
        <translation>la palabra %1</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>imagen de %1</translation>
    </message>
</context>
<context>
    <name>TLeadersWaitNotice</name>
    <message>
        <source>Waiting for another Tavilo game that is using the leaders table...</source>
        <translation>Esperando a otra partida de Tavilo que está usando los récords…</translation>
    </message>
</context>
<context>
    <name>TLeadersWindow</name>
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
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Enter, OK or a click anywhere closes the window.</source>
        <translation>Intro, Aceptar o un clic en cualquier sitio cierra la ventana.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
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
    <message>
        <source>Players…</source>
        <translation>Jugadores…</translation>
    </message>
    <message>
        <source>Pictures and words</source>
        <translation>Imágenes y palabras</translation>
    </message>
    <message>
        <source>One tile of each pair shows its picture&apos;s name, to read.</source>
        <translation>Una ficha de cada pareja muestra escrito el nombre de su imagen.</translation>
    </message>
    <message>
        <source>The picture set “%1” does not name all its pictures, so its pairs cannot be pictures and words.</source>
        <translation>La colección de imágenes «%1» no nombra todas sus imágenes, así que sus parejas no pueden ser de imagen y palabra.</translation>
    </message>
    <message>
        <source>Picture sets…</source>
        <translation>Colecciones de imágenes…</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>Input your name</source>
        <translation>Escribe tu nombre</translation>
    </message>
</context>
<context>
    <name>TOptionsWindow</name>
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
</context>
<context>
    <name>TPictureSetsWindow</name>
    <message>
        <source>Choose a folder of photos</source>
        <translation>Elige una carpeta de fotos</translation>
    </message>
    <message>
        <source>Give the tiles a back of your own picture? With No, a back is drawn for the set.</source>
        <translation>¿Quieres que el dorso de las fichas sea una imagen tuya? Con No, se dibuja un dorso para la colección.</translation>
    </message>
    <message>
        <source>Back of the tiles</source>
        <translation>Dorso de las fichas</translation>
    </message>
    <message>
        <source>Choose a picture for the back</source>
        <translation>Elige una imagen para el dorso</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Colecciones de imágenes</translation>
    </message>
    <message>
        <source>Your picture sets:</source>
        <translation>Tus colecciones de imágenes:</translation>
    </message>
    <message>
        <source>New from a folder…</source>
        <translation>Nuevo desde una carpeta…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your picture sets</source>
        <translation>Tus colecciones de imágenes</translation>
    </message>
    <message>
        <source>Progress of the new set</source>
        <translation>Progreso de la colección nueva</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>Nueva colección de imágenes</translation>
    </message>
    <message>
        <source>Name of the new set:</source>
        <translation>Nombre de la colección nueva:</translation>
    </message>
    <message>
        <source>Cannot name a set &quot;%1&quot;: %2</source>
        <translation>Una colección no puede llamarse «%1»: %2</translation>
    </message>
    <message>
        <source>Reading the photos of %1…</source>
        <translation>Leyendo las fotos de %1…</translation>
    </message>
    <message>
        <source>Read photo %1 of %2: %3</source>
        <translation>Foto %1 de %2 leída: %3</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>Se salta %1: %2</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Escribiendo la colección: %1 de %2 archivos</translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot;. Choose it in Options.</source>
        <translation>La colección «%1» está lista. Elígela en Opciones.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Detenido; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>No se ha escrito nada: %1</translation>
    </message>
    <message>
        <source>Rename picture set</source>
        <translation>Cambiar el nombre de la colección de imágenes</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>Nuevo nombre para «%1»:</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;; it is left as it is.</source>
        <translation>No se puede cambiar el nombre de «%1» a «%2»; se deja como está.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>«%1» ahora se llama «%2».</translation>
    </message>
    <message>
        <source>Move the picture set &quot;%1&quot; to the trash? You can bring it back from there.</source>
        <translation>¿Mover la colección de imágenes «%1» a la papelera? Desde allí puedes recuperarla.</translation>
    </message>
    <message>
        <source>Remove picture set</source>
        <translation>Quitar colección de imágenes</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash; it is left as it is.</source>
        <translation>No se puede mover «%1» a la papelera; se deja como está.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the trash.</source>
        <translation>«%1» está en la papelera.</translation>
    </message>
    <message>
        <source>Give each picture a partner from a second folder of photos, for the other tile of its pair? With No, both tiles of a pair show the same picture.</source>
        <translation>¿Quieres dar a cada imagen una compañera de una segunda carpeta de fotos, para la otra ficha de su pareja? Con No, las dos fichas de una pareja muestran la misma imagen.</translation>
    </message>
    <message>
        <source>Partner pictures</source>
        <translation>Imágenes compañeras</translation>
    </message>
    <message>
        <source>Choose the folder of partner pictures</source>
        <translation>Elige la carpeta de las imágenes compañeras</translation>
    </message>
</context>
<context>
    <name>TPlayersWindow</name>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>One player plays alone; two to four take turns.</source>
        <translation>Un jugador juega solo; de dos a cuatro juegan por turnos.</translation>
    </message>
    <message>
        <source>&amp;Number of players:</source>
        <translation>&amp;Número de jugadores:</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>Jugador &amp;%1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TScoreboard</name>
    <message>
        <source>%1 %2 points</source>
        <translation>%1: %2 puntos</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
</context>
<context>
    <name>TileClick</name>
    <message>
        <source>Congratulations!!!</source>
        <translation>¡¡¡Enhorabuena!!!</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>A memory game of pairs: turn up two tiles at a time; a pair stays up and earns 100 points, a mismatch costs 10 and turns back.</source>
        <translation>Un juego de memoria: da la vuelta a dos fichas cada vez; una pareja se queda a la vista y suma 100 puntos, dos distintas cuestan 10 y se vuelven a tapar.</translation>
    </message>
    <message>
        <source>The points of the game in progress</source>
        <translation>Los puntos de la partida en curso</translation>
    </message>
    <message>
        <source>Leaders</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>The ten best results</source>
        <translation>Los diez mejores resultados</translation>
    </message>
    <message>
        <source>Rank, name and points</source>
        <translation>Puesto, nombre y puntos</translation>
    </message>
    <message>
        <source>Empties the table once you confirm</source>
        <translation>Vacía la tabla cuando lo confirmes</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Cierra la ventana</translation>
    </message>
    <message>
        <source>Your result reaches the ten best: type your name and press Enter.</source>
        <translation>Tu resultado está entre los diez mejores: escribe tu nombre y pulsa Intro.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Up to 10 characters; Enter enters the result in the table</source>
        <translation>Hasta 10 caracteres; Intro anota el resultado en la tabla</translation>
    </message>
    <message>
        <source>The picture set and how long a mismatched pair stays face up. A change starts a new game when the window closes.</source>
        <translation>Las imágenes y cuánto tiempo quedan a la vista dos fichas distintas. Un cambio empieza una partida nueva al cerrar la ventana.</translation>
    </message>
    <message>
        <source>Picture set: the pictures on the tiles</source>
        <translation>Colección de imágenes: las imágenes de las fichas</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Colecciones de imágenes</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>The set&apos;s pictures, one after another</source>
        <translation>Las imágenes de la colección, una tras otra</translation>
    </message>
    <message>
        <source>Delay in milliseconds</source>
        <translation>Pausa en milisegundos</translation>
    </message>
    <message>
        <source>How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50</source>
        <translation>Cuánto quedan a la vista dos fichas distintas, de 0 a 2000 ms en pasos de 50</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>La pausa</translation>
    </message>
    <message>
        <source>The program&apos;s name, version and maker</source>
        <translation>El nombre, la versión y el autor del programa</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Acerca de Tavilo</translation>
    </message>
    <message>
        <source>Tavilo&apos;s icon, a blue flower</source>
        <translation>El icono de Tavilo, una flor azul</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>Escribe un correo al autor</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A picture set&apos;s name, its place in the list and the number of sets: &quot;Birds, 2 of 5&quot;</extracomment>
        <translation>%1, %2 de %3</translation>
    </message>
</context>
</TS>
