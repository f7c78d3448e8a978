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
    <name>LeadersFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossible d’écrire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>A link to a file that is not the player&apos;s own</source>
        <translation>Un lien vers un fichier qui n’appartient pas au joueur</translation>
    </message>
    <message>
        <source>A link that is not the player&apos;s own</source>
        <translation>Un lien qui n’appartient pas au joueur</translation>
    </message>
</context>
<context>
    <name>MakeSet</name>
    <message>
        <source>Turns a folder of photos into a picture set for Tavilo, the memory game of pairs.</source>
        <translation>Transforme un dossier de photos en collection d’images pour Tavilo, le jeu de mémoire.</translation>
    </message>
    <message>
        <source>It takes the first %1 pictures in PICTURES_FOLDER that it can read, in the natural order of their file names (2 before 10), turned upright as their EXIF orientation says. It reads these formats here: %2.</source>
        <translation>Prend les %1 premières images lisibles de PICTURES_FOLDER, dans l’ordre naturel de leurs noms de fichier (2 avant 10), redressées selon leur orientation EXIF. Formats lus ici&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Each picture is cropped to its centred square and scaled smoothly to %1 x %1 pixels. The set is written as the folder NAME holding 1.bmp to %2.bmp (24-bit BMP), the back of the tiles as Space.bmp, and names.txt, which names each face after its photo&apos;s file name without the extension (&quot;7=Grandma&quot;), for screen readers.</source>
        <translation>Chaque image est recadrée sur son carré central et redimensionnée avec lissage à %1 x %1&#xa0;pixels. La collection est écrite dans le dossier NAME, avec 1.bmp à %2.bmp (BMP 24&#xa0;bits), le dos des cartes en Space.bmp et names.txt, qui nomme chaque image d’après le nom du fichier de sa photo sans l’extension («&#xa0;7=Mamie&#xa0;»), pour les lecteurs d’écran.</translation>
    </message>
    <message>
        <source>Folders and hidden files in PICTURES_FOLDER are passed over. A file that is no readable picture is named on standard error, with the reason, and skipped: so are FIFOs and devices, SVG drawings, and pictures larger than %1 pixels a side or %2 million in all. With fewer than %3 readable pictures nothing is written.</source>
        <translation>Les dossiers et les fichiers cachés de PICTURES_FOLDER sont ignorés. Un fichier qui n’est pas une image lisible est signalé sur la sortie d’erreur, avec la raison, et sauté&#xa0;; de même pour les FIFO et les périphériques, les dessins SVG et les images de plus de %1&#xa0;pixels de côté ou de %2&#xa0;millions en tout. Avec moins de %3&#xa0;images lisibles, rien n’est écrit.</translation>
    </message>
    <message>
        <source>The set is written to a hidden folder first and renamed into place once it is complete, so a failure, or Ctrl+C, leaves nothing behind. An existing set is never overwritten without --replace, and --replace replaces only a folder that holds nothing but a set&apos;s files, never the folder of the photos.</source>
        <translation>La collection est d’abord écrite dans un dossier caché, puis renommée une fois complète&#xa0;: un échec ou Ctrl+C ne laisse donc rien derrière lui. Une collection existante n’est jamais écrasée sans --replace, et --replace ne remplace qu’un dossier qui ne contient que les fichiers d’une collection, jamais le dossier des photos.</translation>
    </message>
    <message>
        <source>Tavilo lists your sets in Options, after the sets that come with the game; a set named like one of those is not listed.</source>
        <translation>Tavilo liste tes collections dans Options, après celles fournies avec le jeu&#xa0;; une collection qui porte le nom de l’une d’elles n’est pas listée.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the set was written, 1 when nothing was written, 2 when the command line is wrong, 130 when stopped.</source>
        <translation>Code de retour&#xa0;: 0 si la collection a été écrite, 1 si rien n’a été écrit, 2 si la ligne de commande est fausse, 130 en cas d’arrêt.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>Try &apos;tavilo-makeset --help&apos; for more information.</source>
        <translation>Essaie «&#xa0;tavilo-makeset --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>The set&apos;s name as Options lists it; by default the name of PICTURES_FOLDER. It may not begin with &quot;.&quot;, hold &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 bytes.</source>
        <translation>Le nom de la collection tel qu’Options l’affiche&#xa0;; par défaut le nom de PICTURES_FOLDER. Il ne peut pas commencer par «&#xa0;.&#xa0;», contenir «&#xa0;/&#xa0;», «&#xa0;\&#xa0;» ni de caractères de contrôle, ni dépasser %1&#xa0;octets.</translation>
    </message>
    <message>
        <source>The back of the tiles, made from PICTURE as the faces are. Without it a back is drawn in the style of the game&apos;s own sets.</source>
        <translation>Le dos des cartes, fait à partir de PICTURE comme les images. Sans lui, un dos est dessiné dans le style des collections fournies avec le jeu.</translation>
    </message>
    <message>
        <source>Where the set goes, as FOLDER/NAME; made if missing. By default your own sets, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx when XDG_DATA_HOME is unset), here %1.</source>
        <translation>Où va la collection, sous la forme FOLDER/NAME&#xa0;; créé s’il manque. Par défaut tes propres collections, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx sans XDG_DATA_HOME), ici %1.</translation>
    </message>
    <message>
        <source>The folder of photos.</source>
        <translation>Le dossier des photos.</translation>
    </message>
    <message>
        <source>which folder of pictures? Name it last.</source>
        <translation>quel dossier d’images&#xa0;? Indique-le en dernier.</translation>
    </message>
    <message numerus="yes">
        <source>one folder of pictures at a time, not %n: %1</source>
        <translation>
            <numerusform>un seul dossier d’images à la fois, pas %n&#xa0;: %1</numerusform>
            <numerusform>un seul dossier d’images à la fois, pas %n&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>impossible de nommer une collection «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2 (the name is the folder&apos;s; choose another with --name)</source>
        <translation>impossible de nommer une collection «&#xa0;%1&#xa0;»&#xa0;: %2 (c’est le nom du dossier&#xa0;; choisis-en un autre avec --name)</translation>
    </message>
    <message>
        <source>there is a set &quot;%1&quot; in %2 already; --replace replaces it</source>
        <translation>il y a déjà une collection «&#xa0;%1&#xa0;» dans %2&#xa0;; --replace la remplace</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1&#xa0;; rien n’a été écrit</translation>
    </message>
    <message>
        <source>skipped %1: its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>%1 ignoré&#xa0;: son nom n’est pas de l’UTF-8 valide, il ne peut donc pas être ouvert par son nom&#xa0;; renomme-le pour l’utiliser</translation>
    </message>
    <message>
        <source>stopped; nothing was written</source>
        <translation>arrêté&#xa0;; rien n’a été écrit</translation>
    </message>
    <message>
        <source>[%1/%2] Reading %3</source>
        <translation>[%1/%2] Lecture de %3</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>%1 ignoré&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels; it will look blurred</source>
        <translation>%1 ne fait que %2 x %3&#xa0;pixels&#xa0;; il paraîtra flou</translation>
    </message>
    <message numerus="yes">
        <source>found %n readable picture(s) in %1, but a set needs %2; nothing was written</source>
        <translation>
            <numerusform>%n image lisible trouvée dans %1, mais une collection en demande %2&#xa0;; rien n’a été écrit</numerusform>
            <numerusform>%n images lisibles trouvées dans %1, mais une collection en demande %2&#xa0;; rien n’a été écrit</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Écriture de la collection&#xa0;: fichier %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further file(s) were not used.</source>
        <translation>
            <numerusform>La collection «&#xa0;%1&#xa0;» a été créée dans %2 à partir de %3&#xa0;images&#xa0;; %n autre fichier n’a pas servi.</numerusform>
            <numerusform>La collection «&#xa0;%1&#xa0;» a été créée dans %2 à partir de %3&#xa0;images&#xa0;; %n autres fichiers n’ont pas servi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures.</source>
        <translation>La collection «&#xa0;%1&#xa0;» a été créée dans %2 à partir de %3&#xa0;images.</translation>
    </message>
    <message>
        <source>note: Tavilo comes with a set named &quot;%1&quot;, which Options lists instead of yours; --name gives yours another name.</source>
        <translation>remarque&#xa0;: Tavilo est fourni avec une collection nommée «&#xa0;%1&#xa0;», qu’Options affiche à la place de la tienne&#xa0;; --name donne un autre nom à la tienne.</translation>
    </message>
    <message>
        <source>Choose it in Tavilo&apos;s Options.</source>
        <translation>Choisis-la dans les Options de Tavilo.</translation>
    </message>
    <message>
        <source>Replace a set of the same name in FOLDER, when it is a whole set and nothing else: Space.bmp, 1.bmp to %1.bmp, and names files (names.txt, names.de.txt).</source>
        <translation>Remplace une collection du même nom dans FOLDER si elle est complète et ne contient rien d’autre&#xa0;: Space.bmp, 1.bmp à %1.bmp et les fichiers de noms (names.txt, names.fr.txt).</translation>
    </message>
    <message>
        <source>Gives each face a partner picture, which the other tile of its pair shows: the first %1 pictures of FOLDER that can be read, in the same natural order, become 1b.bmp to %1b.bmp, named in names.txt after their file names (&quot;7b=Grandpa&quot;). Every face needs its partner: with fewer readable pictures in FOLDER nothing is written. FOLDER may be neither PICTURES_FOLDER nor the folder the set goes into.</source>
        <translation>Donne à chaque image une image partenaire, que montre l’autre carte de sa paire&#xa0;: les %1 premières images lisibles de FOLDER, dans le même ordre naturel, deviennent 1b.bmp à %1b.bmp, nommées dans names.txt d’après leur nom de fichier («&#xa0;7b=Papi&#xa0;»). Chaque image a besoin de sa partenaire&#xa0;: avec moins d’images lisibles dans FOLDER, rien n’est écrit. FOLDER ne peut être ni PICTURES_FOLDER ni le dossier où va la collection.</translation>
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
    <message>
        <source>The picture set &quot;%1&quot; cannot be opened: %2</source>
        <translation>Impossible d’ouvrir la collection d’images «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>OwnSets</name>
    <message>
        <source>Tavilo comes with a set named &quot;%1&quot;, which Options would list instead of yours</source>
        <translation>Tavilo est fourni avec une collection nommée «&#xa0;%1&#xa0;», qu’Options afficherait à la place de la tienne</translation>
    </message>
    <message>
        <source>you have a set named &quot;%1&quot; already</source>
        <translation>tu as déjà une collection nommée «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>%1 gagne&#xa0;!</translation>
    </message>
    <message>
        <source>A draw: %1 share the highest score!</source>
        <translation>Égalité&#xa0;: %1 se partagent la victoire&#xa0;!</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1&#xa0;: %2&#xa0;points</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation>Le fichier dépasse %1&#xa0;octets</translation>
    </message>
</context>
<context>
    <name>SetMaker</name>
    <message>
        <source>the picture is %1 x %2 pixels, too large to read (a %3 picture may have at most %4 pixels a side and %5 million in all)</source>
        <translation>l’image fait %1 x %2&#xa0;pixels, trop grande pour être lue (une image %3 peut avoir au plus %4&#xa0;pixels de côté et %5&#xa0;millions en tout)</translation>
    </message>
    <message>
        <source>progressive JPEG</source>
        <translation>JPEG progressive</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels in %3 scans, too many to read (a JPEG of this size may have at most %4 scans)</source>
        <translation>l’image fait %1 x %2&#xa0;pixels en %3&#xa0;passes, trop pour être lue (un JPEG de cette taille peut avoir au plus %4&#xa0;passes)</translation>
    </message>
    <message>
        <source>not a picture in a format this program reads</source>
        <translation>ce n’est pas une image dans un format que ce programme lit</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short (%1)</source>
        <translation>l’image est abîmée ou tronquée (%1)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>pas d’image</translation>
    </message>
    <message>
        <source>a set needs a name</source>
        <translation>une collection a besoin d’un nom</translation>
    </message>
    <message>
        <source>a name beginning with &quot;.&quot; is hidden from the game&apos;s list of sets</source>
        <translation>un nom qui commence par «&#xa0;.&#xa0;» est caché dans la liste des collections</translation>
    </message>
    <message>
        <source>a folder name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>un nom de dossier ne peut pas contenir «&#xa0;/&#xa0;» ni «&#xa0;\&#xa0;»</translation>
    </message>
    <message>
        <source>a folder name cannot hold control characters</source>
        <translation>un nom de dossier ne peut pas contenir de caractères de contrôle</translation>
    </message>
    <message>
        <source>a set&apos;s name cannot hold characters that change the direction of writing; letters of any script are welcome</source>
        <translation>le nom d’une collection ne peut pas contenir de caractères qui changent le sens de l’écriture&#xa0;; les lettres de toute écriture sont les bienvenues</translation>
    </message>
    <message>
        <source>a set&apos;s name needs a visible character, or Options shows an empty entry</source>
        <translation>le nom d’une collection doit avoir un caractère visible, sinon Options affiche une entrée vide</translation>
    </message>
    <message>
        <source>the name is %1 bytes long; a folder name holds at most %2</source>
        <translation>le nom fait %1&#xa0;octets&#xa0;; un nom de dossier en contient au plus %2</translation>
    </message>
    <message>
        <source>%1 is no set folder; it is left as it is</source>
        <translation>%1 n’est pas un dossier de collection&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>%1 holds the photos the set is made of; it is left as it is</source>
        <translation>%1 contient les photos dont la collection est faite&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is</source>
        <translation>impossible de lire %1&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>%1 holds %2, which no picture set of this program holds; only a set it made is replaced, and this folder is left as it is</source>
        <translation>%1 contient %2, qu’aucune collection d’images de ce programme ne contient&#xa0;; seule une collection qu’il a créée est remplacée, et ce dossier est laissé tel quel</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>il n’y a pas de dossier %1</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>cannot read the folder %1</source>
        <translation>impossible de lire le dossier %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>impossible à ouvrir&#xa0;: %1</translation>
    </message>
    <message>
        <source>an SVG drawing is not read, as it may bring in other files</source>
        <translation>un dessin SVG n’est pas lu, car il peut inclure d’autres fichiers</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>l’image est tronquée</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>impossible de nommer une collection «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>a set needs %1 faces</source>
        <translation>une collection a besoin de %1&#xa0;images</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>a set named &quot;%1&quot; is already in %2</source>
        <translation>une collection nommée «&#xa0;%1&#xa0;» existe déjà dans %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1</source>
        <translation>impossible d’écrire dans le dossier %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>cannot replace the set %1</source>
        <translation>impossible de remplacer la collection %1</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1</source>
        <translation>impossible de mettre la collection en place sous %1</translation>
    </message>
    <message>
        <source>%1 lacks %2, which every picture set holds; only a whole set is replaced, and this folder is left as it is</source>
        <translation>%1 ne contient pas %2, que contient toute collection d’images&#xa0;; seule une collection complète est remplacée, et ce dossier est laissé tel quel</translation>
    </message>
    <message>
        <source>%1 belongs to another user; it is left as it is</source>
        <translation>%1 appartient à un autre utilisateur&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1: %2</source>
        <translation>impossible d’écrire dans le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was to be written, was moved or replaced by someone else</source>
        <translation>le dossier %1, dans lequel la collection devait être écrite, a été déplacé ou remplacé par quelqu’un d’autre</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was written, was moved or replaced by someone else</source>
        <translation>le dossier %1, dans lequel la collection a été écrite, a été déplacé ou remplacé par quelqu’un d’autre</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1: %2</source>
        <translation>impossible de mettre la collection en place sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the set %1 was moved or replaced by someone else; it is left as it is</source>
        <translation>la collection %1 a été déplacée ou remplacée par quelqu’un d’autre&#xa0;; elle est laissée telle quelle</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed (%2) and stays in %3</source>
        <translation>la collection est en place sous %1, mais l’ancienne collection n’a pas pu être supprimée (%2) et reste dans %3</translation>
    </message>
    <message>
        <source>cannot remove the set %1 to replace it: %2; it is left as it is</source>
        <translation>impossible de supprimer la collection %1 pour la remplacer&#xa0;: %2&#xa0;; elle est laissée telle quelle</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed and stays in %2</source>
        <translation>la collection est en place sous %1, mais l’ancienne collection n’a pas pu être supprimée et reste dans %2</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>son nom n’est pas de l’UTF-8 valide, il ne peut donc pas être ouvert par son nom&#xa0;; renomme-le pour l’utiliser</translation>
    </message>
    <message>
        <source>%1 of the %2 pictures needed: the folder holds no more pictures.</source>
        <translation>%1 des %2&#xa0;images nécessaires&#xa0;: le dossier ne contient pas d’autres images.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %2 pictures needed: these %n files could not be read:</source>
        <translation>
            <numerusform>%1 des %2&#xa0;images nécessaires&#xa0;: ce fichier (%n) n’a pas pu être lu&#xa0;:</numerusform>
            <numerusform>%1 des %2&#xa0;images nécessaires&#xa0;: ces %n fichiers n’ont pas pu être lus&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot use %1 as the back: %2</source>
        <translation>impossible d’utiliser %1 comme dos&#xa0;: %2</translation>
    </message>
    <message>
        <source>the folder of partner pictures %1 may be neither the folder of photos nor the folder the set goes into</source>
        <translation>le dossier des images partenaires %1 ne peut être ni le dossier des photos ni le dossier où va la collection</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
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
    <name>TBoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>36 tiles in six rows of six. The arrow keys move between the tiles, Space or Enter turns one up; F4 shows where a partner lies.</source>
        <translation>36 cartes sur six rangées de six. Avec les flèches, tu passes d’une carte à l’autre, Espace ou Entrée en retourne une&#xa0;; F4 montre où se trouve la carte qui va avec.</translation>
    </message>
    <message>
        <source>Tile %1, empty</source>
        <translation>Carte %1, vide</translation>
    </message>
    <message>
        <source>Tile %1, face down</source>
        <translation>Carte %1, face cachée</translation>
    </message>
    <message>
        <source>Tile %1, %2, matched</source>
        <translation>Carte %1, %2, trouvée</translation>
    </message>
    <message>
        <source>Tile %1, %2</source>
        <translation>Carte %1, %2</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rangée %1, colonne %2</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>Points&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hint: tile %1</source>
        <translation>Indice&#xa0;: carte %1</translation>
    </message>
    <message>
        <source>Hint: tiles %1 and %2</source>
        <translation>Indice&#xa0;: cartes %1 et %2</translation>
    </message>
    <message>
        <source>New game, Points %1</source>
        <translation>Nouvelle partie, points&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. Points %3</source>
        <translation>Carte %1, %2, une paire&#xa0;! Points&#xa0;: %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. Points %3</source>
        <translation>Carte %1, %2, pas de paire. Points&#xa0;: %3</translation>
    </message>
    <message>
        <source>The hint cost %1 points. Points %2</source>
        <translation>L’indice a coûté %1&#xa0;points. Points&#xa0;: %2</translation>
    </message>
    <message>
        <source>All pairs found. Your final score: %1 points.</source>
        <translation>Toutes les paires sont trouvées&#xa0;! Ton score final&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. %3, points %4</source>
        <translation>Carte %1, %2, une paire&#xa0;! %3, points&#xa0;: %4</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. %3, points %4</source>
        <translation>Carte %1, %2, pas de paire. %3, points&#xa0;: %4</translation>
    </message>
    <message>
        <source>The hint cost %1 points. %2, points %3</source>
        <translation>L’indice a coûté %1&#xa0;points. %2, points&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 points</source>
        <translation>Au tour de %1, %2&#xa0;points</translation>
    </message>
    <message>
        <source>All pairs found. %1 wins with %2 points.</source>
        <translation>Toutes les paires sont trouvées&#xa0;! %1 gagne avec %2&#xa0;points.</translation>
    </message>
    <message>
        <source>All pairs found. A draw: %1 share the highest score, %2 points.</source>
        <translation>Toutes les paires sont trouvées&#xa0;! Égalité&#xa0;: %1 se partagent la victoire avec %2&#xa0;points.</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2&#xa0;points</translation>
    </message>
    <message>
        <source>New game, Points %1. The frame is on tile %2</source>
        <translation>Nouvelle partie, points&#xa0;: %1. Le cadre est sur la carte %2</translation>
    </message>
    <message>
        <source>Edge of the board, tile %1</source>
        <translation>Bord du plateau, carte %1</translation>
    </message>
    <message>
        <source>the word %1</source>
        <translation>le mot %1</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>image de %1</translation>
    </message>
</context>
<context>
    <name>TLeadersWaitNotice</name>
    <message>
        <source>Waiting for another Tavilo game that is using the leaders table...</source>
        <translation>En attente d’une autre partie de Tavilo qui utilise les meilleurs scores…</translation>
    </message>
</context>
<context>
    <name>TLeadersWindow</name>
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
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Enter, OK or a click anywhere closes the window.</source>
        <translation>Entrée, OK ou un clic n’importe où ferme la fenêtre.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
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
        <translation>Tavilo&#xa0;: %1</translation>
    </message>
    <message>
        <source>Players…</source>
        <translation>Joueurs…</translation>
    </message>
    <message>
        <source>Pictures and words</source>
        <translation>Images et mots</translation>
    </message>
    <message>
        <source>One tile of each pair shows its picture&apos;s name, to read.</source>
        <translation>Une carte de chaque paire montre le nom de son image, en toutes lettres.</translation>
    </message>
    <message>
        <source>The picture set “%1” does not name all its pictures, so its pairs cannot be pictures and words.</source>
        <translation>La collection d’images «&#xa0;%1&#xa0;» ne nomme pas toutes ses images&#xa0;: ses paires ne peuvent pas être des images et des mots.</translation>
    </message>
    <message>
        <source>Picture sets…</source>
        <translation>Collections d’images…</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>Input your name</source>
        <translation>Entre ton nom</translation>
    </message>
</context>
<context>
    <name>TOptionsWindow</name>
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
</context>
<context>
    <name>TPictureSetsWindow</name>
    <message>
        <source>Choose a folder of photos</source>
        <translation>Choisis un dossier de photos</translation>
    </message>
    <message>
        <source>Give the tiles a back of your own picture? With No, a back is drawn for the set.</source>
        <translation>Donner aux cartes un dos tiré d’une de tes images&#xa0;? Avec Non, un dos est dessiné pour la collection.</translation>
    </message>
    <message>
        <source>Back of the tiles</source>
        <translation>Dos des cartes</translation>
    </message>
    <message>
        <source>Choose a picture for the back</source>
        <translation>Choisis une image pour le dos</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Collections d’images</translation>
    </message>
    <message>
        <source>Your picture sets:</source>
        <translation>Tes collections d’images&#xa0;:</translation>
    </message>
    <message>
        <source>New from a folder…</source>
        <translation>Nouveau depuis un dossier…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Your picture sets</source>
        <translation>Tes collections d’images</translation>
    </message>
    <message>
        <source>Progress of the new set</source>
        <translation>Progression de la nouvelle collection</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>Nouvelle collection d’images</translation>
    </message>
    <message>
        <source>Name of the new set:</source>
        <translation>Nom de la nouvelle collection&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot name a set &quot;%1&quot;: %2</source>
        <translation>Une collection ne peut pas s’appeler «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Reading the photos of %1…</source>
        <translation>Lecture des photos de %1…</translation>
    </message>
    <message>
        <source>Read photo %1 of %2: %3</source>
        <translation>Photo %1 sur %2 lue&#xa0;: %3</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 ignoré&#xa0;: %2</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Écriture de la collection&#xa0;: fichier %1 sur %2</translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot;. Choose it in Options.</source>
        <translation>La collection «&#xa0;%1&#xa0;» est prête. Choisis-la dans Options.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Arrêté&#xa0;; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Rien n’a été écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rename picture set</source>
        <translation>Renommer la collection d’images</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>Nouveau nom pour «&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;; it is left as it is.</source>
        <translation>Impossible de renommer «&#xa0;%1&#xa0;» en «&#xa0;%2&#xa0;»&#xa0;; elle est laissée telle quelle.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» s’appelle maintenant «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Move the picture set &quot;%1&quot; to the trash? You can bring it back from there.</source>
        <translation>Mettre la collection d’images «&#xa0;%1&#xa0;» à la corbeille&#xa0;? Tu pourras l’y récupérer.</translation>
    </message>
    <message>
        <source>Remove picture set</source>
        <translation>Supprimer la collection d’images</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash; it is left as it is.</source>
        <translation>Impossible de mettre «&#xa0;%1&#xa0;» à la corbeille&#xa0;; elle est laissée telle quelle.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the trash.</source>
        <translation>«&#xa0;%1&#xa0;» est dans la corbeille.</translation>
    </message>
    <message>
        <source>Give each picture a partner from a second folder of photos, for the other tile of its pair? With No, both tiles of a pair show the same picture.</source>
        <translation>Donner à chaque image une partenaire tirée d’un second dossier de photos, pour l’autre carte de sa paire&#xa0;? Avec Non, les deux cartes d’une paire montrent la même image.</translation>
    </message>
    <message>
        <source>Partner pictures</source>
        <translation>Images partenaires</translation>
    </message>
    <message>
        <source>Choose the folder of partner pictures</source>
        <translation>Choisis le dossier des images partenaires</translation>
    </message>
</context>
<context>
    <name>TPlayersWindow</name>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>One player plays alone; two to four take turns.</source>
        <translation>Un joueur joue seul&#xa0;; de deux à quatre jouent chacun à leur tour.</translation>
    </message>
    <message>
        <source>&amp;Number of players:</source>
        <translation>&amp;Nombre de joueurs&#xa0;:</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>Joueur &amp;%1&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TScoreboard</name>
    <message>
        <source>%1 %2 points</source>
        <translation>%1&#xa0;: %2&#xa0;points</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
</context>
<context>
    <name>TileClick</name>
    <message>
        <source>Congratulations!!!</source>
        <translation>Félicitations&#xa0;!!!</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>A memory game of pairs: turn up two tiles at a time; a pair stays up and earns 100 points, a mismatch costs 10 and turns back.</source>
        <translation>Un jeu de mémoire&#xa0;: retourne deux cartes à la fois&#xa0;; une paire reste visible et rapporte 100&#xa0;points, deux cartes différentes coûtent 10 et se retournent.</translation>
    </message>
    <message>
        <source>The points of the game in progress</source>
        <translation>Les points de la partie en cours</translation>
    </message>
    <message>
        <source>Leaders</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>The ten best results</source>
        <translation>Les dix meilleurs résultats</translation>
    </message>
    <message>
        <source>Rank, name and points</source>
        <translation>Rang, nom et points</translation>
    </message>
    <message>
        <source>Empties the table once you confirm</source>
        <translation>Vide le tableau après confirmation</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Ferme la fenêtre</translation>
    </message>
    <message>
        <source>Your result reaches the ten best: type your name and press Enter.</source>
        <translation>Ton résultat fait partie des dix meilleurs&#xa0;: tape ton nom et appuie sur Entrée.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ton nom</translation>
    </message>
    <message>
        <source>Up to 10 characters; Enter enters the result in the table</source>
        <translation>Jusqu’à 10&#xa0;caractères&#xa0;; Entrée inscrit le résultat dans le tableau</translation>
    </message>
    <message>
        <source>The picture set and how long a mismatched pair stays face up. A change starts a new game when the window closes.</source>
        <translation>Les images et la durée pendant laquelle deux cartes différentes restent visibles. Un changement lance une nouvelle partie à la fermeture de la fenêtre.</translation>
    </message>
    <message>
        <source>Picture set: the pictures on the tiles</source>
        <translation>Collection d’images&#xa0;: les images des cartes</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Collections d’images</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>The set&apos;s pictures, one after another</source>
        <translation>Les images de la collection, l’une après l’autre</translation>
    </message>
    <message>
        <source>Delay in milliseconds</source>
        <translation>Délai en millisecondes</translation>
    </message>
    <message>
        <source>How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50</source>
        <translation>Durée pendant laquelle deux cartes différentes restent visibles, de 0 à 2000&#xa0;ms par pas de 50</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>Le délai</translation>
    </message>
    <message>
        <source>The program&apos;s name, version and maker</source>
        <translation>Le nom, la version et l’auteur du programme</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>À propos de Tavilo</translation>
    </message>
    <message>
        <source>Tavilo&apos;s icon, a blue flower</source>
        <translation>L’icône de Tavilo, une fleur bleue</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>Écrit un courriel à l’auteur</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A picture set&apos;s name, its place in the list and the number of sets: &quot;Birds, 2 of 5&quot;</extracomment>
        <translation>%1, %2 sur %3</translation>
    </message>
</context>
</TS>
