<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>FaceNames</name>
    <message>
        <source>picture %1</source>
        <translation>Bild %1</translation>
    </message>
</context>
<context>
    <name>LeadersFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ lässt sich nicht schreiben. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ lässt sich nicht anlegen. %2</translation>
    </message>
    <message>
        <source>A link to a file that is not the player&apos;s own</source>
        <translation>Ein Verweis auf eine Datei, die nicht dem Spieler gehört</translation>
    </message>
    <message>
        <source>A link that is not the player&apos;s own</source>
        <translation>Ein Verweis, der nicht dem Spieler gehört</translation>
    </message>
</context>
<context>
    <name>MakeSet</name>
    <message>
        <source>Turns a folder of photos into a picture set for Tavilo, the memory game of pairs.</source>
        <translation>Macht aus einem Ordner mit Fotos einen Bildersatz für Tavilo, das Memory-Spiel.</translation>
    </message>
    <message>
        <source>It takes the first %1 pictures in PICTURES_FOLDER that it can read, in the natural order of their file names (2 before 10), turned upright as their EXIF orientation says. It reads these formats here: %2.</source>
        <translation>Nimmt die ersten %1 lesbaren Bilder aus PICTURES_FOLDER, in der natürlichen Reihenfolge ihrer Dateinamen (2 vor 10), gemäß ihrer EXIF-Ausrichtung aufgerichtet. Lesbare Formate auf diesem System: %2.</translation>
    </message>
    <message>
        <source>Each picture is cropped to its centred square and scaled smoothly to %1 x %1 pixels. The set is written as the folder NAME holding 1.bmp to %2.bmp (24-bit BMP), the back of the tiles as Space.bmp, and names.txt, which names each face after its photo&apos;s file name without the extension (&quot;7=Grandma&quot;), for screen readers.</source>
        <translation>Jedes Bild wird auf sein mittiges Quadrat zugeschnitten und weich auf %1 x %1 Pixel skaliert. Der Bildersatz wird als Ordner NAME geschrieben, mit 1.bmp bis %2.bmp (24-Bit-BMP), der Rückseite der Kärtchen als Space.bmp und names.txt, das jedes Bild für Bildschirmleser nach dem Dateinamen seines Fotos ohne Endung benennt („7=Oma“).</translation>
    </message>
    <message>
        <source>Folders and hidden files in PICTURES_FOLDER are passed over. A file that is no readable picture is named on standard error, with the reason, and skipped: so are FIFOs and devices, SVG drawings, and pictures larger than %1 pixels a side or %2 million in all. With fewer than %3 readable pictures nothing is written.</source>
        <translation>Ordner und versteckte Dateien in PICTURES_FOLDER werden übergangen. Eine Datei, die kein lesbares Bild ist, wird mit dem Grund auf der Standardfehlerausgabe genannt und übersprungen, ebenso FIFOs und Geräte, SVG-Zeichnungen und Bilder mit mehr als %1 Pixeln je Seite oder %2 Millionen insgesamt. Mit weniger als %3 lesbaren Bildern wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>The set is written to a hidden folder first and renamed into place once it is complete, so a failure, or Ctrl+C, leaves nothing behind. An existing set is never overwritten without --replace, and --replace replaces only a folder that holds nothing but a set&apos;s files, never the folder of the photos.</source>
        <translation>Der Bildersatz wird zuerst in einen versteckten Ordner geschrieben und erst umbenannt, wenn er vollständig ist; ein Fehler oder Strg+C hinterlässt also nichts. Ein vorhandener Bildersatz wird nie ohne --replace überschrieben, und --replace ersetzt nur einen Ordner, der nichts als die Dateien eines Bildersatzes enthält, nie den Ordner der Fotos.</translation>
    </message>
    <message>
        <source>Tavilo lists your sets in Options, after the sets that come with the game; a set named like one of those is not listed.</source>
        <translation>Tavilo zeigt deine Bildersätze unter Optionen nach den Bildersätzen, die zum Spiel gehören; ein Bildersatz mit dem Namen eines solchen wird nicht aufgeführt.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the set was written, 1 when nothing was written, 2 when the command line is wrong, 130 when stopped.</source>
        <translation>Rückgabewert: 0, wenn der Bildersatz geschrieben wurde, 1, wenn nichts geschrieben wurde, 2, wenn die Befehlszeile falsch ist, 130, wenn abgebrochen.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Try &apos;tavilo-makeset --help&apos; for more information.</source>
        <translation>Mehr dazu mit „tavilo-makeset --help“.</translation>
    </message>
    <message>
        <source>The set&apos;s name as Options lists it; by default the name of PICTURES_FOLDER. It may not begin with &quot;.&quot;, hold &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 bytes.</source>
        <translation>Der Name des Bildersatzes, wie Optionen ihn zeigt; sonst der Name von PICTURES_FOLDER. Er darf nicht mit „.“ beginnen, kein „/“, „\“ oder Steuerzeichen enthalten und nicht länger als %1 Bytes sein.</translation>
    </message>
    <message>
        <source>The back of the tiles, made from PICTURE as the faces are. Without it a back is drawn in the style of the game&apos;s own sets.</source>
        <translation>Die Rückseite der Kärtchen, aus PICTURE gemacht wie die Bilder. Ohne sie wird eine Rückseite im Stil der Bildersätze des Spiels gezeichnet.</translation>
    </message>
    <message>
        <source>Where the set goes, as FOLDER/NAME; made if missing. By default your own sets, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx when XDG_DATA_HOME is unset), here %1.</source>
        <translation>Wohin der Bildersatz kommt, als FOLDER/NAME; wird angelegt, wenn er fehlt. Sonst deine eigenen Bildersätze, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx ohne XDG_DATA_HOME), hier %1.</translation>
    </message>
    <message>
        <source>The folder of photos.</source>
        <translation>Der Ordner mit den Fotos.</translation>
    </message>
    <message>
        <source>which folder of pictures? Name it last.</source>
        <translation>welcher Bilderordner? Nenne ihn zuletzt.</translation>
    </message>
    <message numerus="yes">
        <source>one folder of pictures at a time, not %n: %1</source>
        <translation>
            <numerusform>immer nur ein Bilderordner, nicht %n: %1</numerusform>
            <numerusform>immer nur ein Bilderordner, nicht %n: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>ein Bildersatz kann nicht „%1“ heißen: %2</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2 (the name is the folder&apos;s; choose another with --name)</source>
        <translation>ein Bildersatz kann nicht „%1“ heißen: %2 (der Name ist der des Ordners; wähle mit --name einen anderen)</translation>
    </message>
    <message>
        <source>there is a set &quot;%1&quot; in %2 already; --replace replaces it</source>
        <translation>in %2 gibt es schon einen Bildersatz „%1“; --replace ersetzt ihn</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>skipped %1: its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>%1 übersprungen: Der Name ist kein gültiges UTF-8, daher lässt sich die Datei nicht über ihren Namen öffnen; benenne sie um, um sie zu verwenden</translation>
    </message>
    <message>
        <source>stopped; nothing was written</source>
        <translation>abgebrochen; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>[%1/%2] Reading %3</source>
        <translation>[%1/%2] %3 wird gelesen</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>%1 übersprungen: %2</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels; it will look blurred</source>
        <translation>%1 hat nur %2 x %3 Pixel; es wird unscharf aussehen</translation>
    </message>
    <message numerus="yes">
        <source>found %n readable picture(s) in %1, but a set needs %2; nothing was written</source>
        <translation>
            <numerusform>in %1 ist nur %n lesbares Bild, ein Bildersatz braucht aber %2; es wurde nichts geschrieben</numerusform>
            <numerusform>in %1 sind nur %n lesbare Bilder, ein Bildersatz braucht aber %2; es wurde nichts geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Der Bildersatz wird geschrieben: %1 von %2 Dateien</translation>
    </message>
    <message numerus="yes">
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further file(s) were not used.</source>
        <translation>
            <numerusform>Der Bildersatz „%1“ wurde in %2 aus %3 Bildern gemacht; %n weitere Datei blieb unbenutzt.</numerusform>
            <numerusform>Der Bildersatz „%1“ wurde in %2 aus %3 Bildern gemacht; %n weitere Dateien blieben unbenutzt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures.</source>
        <translation>Der Bildersatz „%1“ wurde in %2 aus %3 Bildern gemacht.</translation>
    </message>
    <message>
        <source>note: Tavilo comes with a set named &quot;%1&quot;, which Options lists instead of yours; --name gives yours another name.</source>
        <translation>Hinweis: Tavilo bringt einen Bildersatz namens „%1“ mit, der in den Optionen statt deines erscheint; mit --name gibst du deinem einen anderen Namen.</translation>
    </message>
    <message>
        <source>Choose it in Tavilo&apos;s Options.</source>
        <translation>Wähle ihn in den Optionen von Tavilo.</translation>
    </message>
    <message>
        <source>Replace a set of the same name in FOLDER, when it is a whole set and nothing else: Space.bmp, 1.bmp to %1.bmp, and names files (names.txt, names.de.txt).</source>
        <translation>Ersetzt einen gleichnamigen Bildersatz in FOLDER, wenn er vollständig ist und nichts anderes enthält: Space.bmp, 1.bmp bis %1.bmp und Namensdateien (names.txt, names.de.txt).</translation>
    </message>
    <message>
        <source>Gives each face a partner picture, which the other tile of its pair shows: the first %1 pictures of FOLDER that can be read, in the same natural order, become 1b.bmp to %1b.bmp, named in names.txt after their file names (&quot;7b=Grandpa&quot;). Every face needs its partner: with fewer readable pictures in FOLDER nothing is written. FOLDER may be neither PICTURES_FOLDER nor the folder the set goes into.</source>
        <translation>Gibt jedem Bild ein Partnerbild, das das andere Kärtchen seines Paars zeigt: Die ersten %1 lesbaren Bilder in FOLDER werden in derselben natürlichen Reihenfolge zu 1b.bmp bis %1b.bmp und in names.txt nach ihren Dateinamen benannt („7b=Opa“). Jedes Bild braucht seinen Partner: Mit weniger lesbaren Bildern in FOLDER wird nichts geschrieben. FOLDER darf weder PICTURES_FOLDER noch der Ordner sein, in den der Bildersatz kommt.</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Please reinstall Tavilo</source>
        <translation>Bitte installiere Tavilo neu</translation>
    </message>
    <message>
        <source>Tavilo: Error!</source>
        <translation>Tavilo: Fehler!</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>The picture set &quot;%1&quot; cannot be opened: %2</source>
        <translation>Der Bildersatz „%1“ lässt sich nicht öffnen: %2</translation>
    </message>
</context>
<context>
    <name>OwnSets</name>
    <message>
        <source>Tavilo comes with a set named &quot;%1&quot;, which Options would list instead of yours</source>
        <translation>Tavilo bringt einen Bildersatz namens „%1“ mit, den die Optionen statt deines zeigen würden</translation>
    </message>
    <message>
        <source>you have a set named &quot;%1&quot; already</source>
        <translation>du hast schon einen Bildersatz namens „%1“</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ lässt sich nicht öffnen. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ lässt sich nicht lesen. %2</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>%1 gewinnt!</translation>
    </message>
    <message>
        <source>A draw: %1 share the highest score!</source>
        <translation>Unentschieden: %1 teilen sich den Sieg!</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1: %2 Punkte</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation>Die Datei ist größer als %1 Bytes</translation>
    </message>
</context>
<context>
    <name>SetMaker</name>
    <message>
        <source>the picture is %1 x %2 pixels, too large to read (a %3 picture may have at most %4 pixels a side and %5 million in all)</source>
        <translation>das Bild hat %1 x %2 Pixel und ist zu groß zum Lesen (ein %3-Bild darf höchstens %4 Pixel je Seite und %5 Millionen insgesamt haben)</translation>
    </message>
    <message>
        <source>progressive JPEG</source>
        <translation>progressives JPEG</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels in %3 scans, too many to read (a JPEG of this size may have at most %4 scans)</source>
        <translation>das Bild hat %1 x %2 Pixel in %3 Scans, zu viele zum Lesen (ein JPEG dieser Größe darf höchstens %4 Scans haben)</translation>
    </message>
    <message>
        <source>not a picture in a format this program reads</source>
        <translation>kein Bild in einem Format, das dieses Programm liest</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short (%1)</source>
        <translation>das Bild ist beschädigt oder unvollständig (%1)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>a set needs a name</source>
        <translation>ein Bildersatz braucht einen Namen</translation>
    </message>
    <message>
        <source>a name beginning with &quot;.&quot; is hidden from the game&apos;s list of sets</source>
        <translation>ein Name, der mit „.“ beginnt, ist in der Liste der Bildersätze des Spiels verborgen</translation>
    </message>
    <message>
        <source>a folder name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>ein Ordnername darf kein „/“ oder „\“ enthalten</translation>
    </message>
    <message>
        <source>a folder name cannot hold control characters</source>
        <translation>ein Ordnername darf keine Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>a set&apos;s name cannot hold characters that change the direction of writing; letters of any script are welcome</source>
        <translation>der Name eines Bildersatzes darf keine Zeichen enthalten, die die Schreibrichtung ändern; Buchstaben jeder Schrift sind willkommen</translation>
    </message>
    <message>
        <source>a set&apos;s name needs a visible character, or Options shows an empty entry</source>
        <translation>der Name eines Bildersatzes braucht ein sichtbares Zeichen, sonst zeigt Optionen einen leeren Eintrag</translation>
    </message>
    <message>
        <source>the name is %1 bytes long; a folder name holds at most %2</source>
        <translation>der Name ist %1 Bytes lang; ein Ordnername fasst höchstens %2</translation>
    </message>
    <message>
        <source>%1 is no set folder; it is left as it is</source>
        <translation>%1 ist kein Ordner eines Bildersatzes; er bleibt, wie er ist</translation>
    </message>
    <message>
        <source>%1 holds the photos the set is made of; it is left as it is</source>
        <translation>%1 enthält die Fotos, aus denen der Bildersatz gemacht wird; er bleibt, wie er ist</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is</source>
        <translation>%1 lässt sich nicht lesen; er bleibt, wie er ist</translation>
    </message>
    <message>
        <source>%1 holds %2, which no picture set of this program holds; only a set it made is replaced, and this folder is left as it is</source>
        <translation>%1 enthält %2, was kein Bildersatz dieses Programms enthält; ersetzt wird nur ein Bildersatz, den es gemacht hat, und dieser Ordner bleibt, wie er ist</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>es gibt keinen Ordner %1</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot read the folder %1</source>
        <translation>der Ordner %1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>an SVG drawing is not read, as it may bring in other files</source>
        <translation>eine SVG-Zeichnung wird nicht gelesen, da sie andere Dateien einbinden kann</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>das Bild ist unvollständig</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>ein Bildersatz kann nicht „%1“ heißen: %2</translation>
    </message>
    <message>
        <source>a set needs %1 faces</source>
        <translation>ein Bildersatz braucht %1 Bilder</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>a set named &quot;%1&quot; is already in %2</source>
        <translation>in %2 gibt es schon einen Bildersatz namens „%1“</translation>
    </message>
    <message>
        <source>cannot write into the folder %1</source>
        <translation>in den Ordner %1 lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>cannot replace the set %1</source>
        <translation>der Bildersatz %1 lässt sich nicht ersetzen</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1</source>
        <translation>der Bildersatz lässt sich nicht als %1 ablegen</translation>
    </message>
    <message>
        <source>%1 lacks %2, which every picture set holds; only a whole set is replaced, and this folder is left as it is</source>
        <translation>in %1 fehlt %2, was jeder Bildersatz enthält; ersetzt wird nur ein vollständiger Bildersatz, und dieser Ordner bleibt, wie er ist</translation>
    </message>
    <message>
        <source>%1 belongs to another user; it is left as it is</source>
        <translation>%1 gehört einem anderen Benutzer; er bleibt, wie er ist</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>der Ordner %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1: %2</source>
        <translation>in den Ordner %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was to be written, was moved or replaced by someone else</source>
        <translation>der Ordner %1, in den der Bildersatz geschrieben werden sollte, wurde von jemand anderem verschoben oder ersetzt</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was written, was moved or replaced by someone else</source>
        <translation>der Ordner %1, in den der Bildersatz geschrieben wurde, wurde von jemand anderem verschoben oder ersetzt</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1: %2</source>
        <translation>der Bildersatz lässt sich nicht als %1 ablegen: %2</translation>
    </message>
    <message>
        <source>the set %1 was moved or replaced by someone else; it is left as it is</source>
        <translation>der Bildersatz %1 wurde von jemand anderem verschoben oder ersetzt; er bleibt, wie er ist</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed (%2) and stays in %3</source>
        <translation>der Bildersatz ist als %1 abgelegt, aber der alte Bildersatz ließ sich nicht entfernen (%2) und bleibt in %3</translation>
    </message>
    <message>
        <source>cannot remove the set %1 to replace it: %2; it is left as it is</source>
        <translation>der Bildersatz %1 lässt sich zum Ersetzen nicht entfernen: %2; er bleibt, wie er ist</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed and stays in %2</source>
        <translation>der Bildersatz ist als %1 abgelegt, aber der alte Bildersatz ließ sich nicht entfernen und bleibt in %2</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>der Name ist kein gültiges UTF-8, daher lässt sich die Datei nicht über ihren Namen öffnen; benenne sie um, um sie zu verwenden</translation>
    </message>
    <message>
        <source>%1 of the %2 pictures needed: the folder holds no more pictures.</source>
        <translation>%1 der %2 nötigen Bilder: Der Ordner enthält keine weiteren Bilder.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %2 pictures needed: these %n files could not be read:</source>
        <translation>
            <numerusform>%1 der %2 nötigen Bilder: Diese %n Datei ließ sich nicht lesen:</numerusform>
            <numerusform>%1 der %2 nötigen Bilder: Diese %n Dateien ließen sich nicht lesen:</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot use %1 as the back: %2</source>
        <translation>%1 taugt nicht als Rückseite: %2</translation>
    </message>
    <message>
        <source>the folder of partner pictures %1 may be neither the folder of photos nor the folder the set goes into</source>
        <translation>der Ordner der Partnerbilder %1 darf weder der Ordner der Fotos noch der Ordner sein, in den der Bildersatz kommt</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tavilo v%1
Copyright © 2026 Tavilo developers</source>
        <translation>Tavilo v%1
© 2026 die Tavilo-Entwickler</translation>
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
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>36 tiles in six rows of six. The arrow keys move between the tiles, Space or Enter turns one up; F4 shows where a partner lies.</source>
        <translation>36 Kärtchen in sechs Reihen zu je sechs. Mit den Pfeiltasten gehst du von Kärtchen zu Kärtchen, Leertaste oder Eingabetaste deckt eines auf; F4 zeigt, wo ein Partner liegt.</translation>
    </message>
    <message>
        <source>Tile %1, empty</source>
        <translation>Kärtchen %1, leer</translation>
    </message>
    <message>
        <source>Tile %1, face down</source>
        <translation>Kärtchen %1, verdeckt</translation>
    </message>
    <message>
        <source>Tile %1, %2, matched</source>
        <translation>Kärtchen %1, %2, gefunden</translation>
    </message>
    <message>
        <source>Tile %1, %2</source>
        <translation>Kärtchen %1, %2</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Reihe %1, Spalte %2</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Hint: tile %1</source>
        <translation>Tipp: Kärtchen %1</translation>
    </message>
    <message>
        <source>Hint: tiles %1 and %2</source>
        <translation>Tipp: Kärtchen %1 und %2</translation>
    </message>
    <message>
        <source>New game, Points %1</source>
        <translation>Neues Spiel, Punkte: %1</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. Points %3</source>
        <translation>Kärtchen %1, %2, ein Paar! Punkte: %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. Points %3</source>
        <translation>Kärtchen %1, %2, kein Paar. Punkte: %3</translation>
    </message>
    <message>
        <source>The hint cost %1 points. Points %2</source>
        <translation>Der Tipp hat %1 Punkte gekostet. Punkte: %2</translation>
    </message>
    <message>
        <source>All pairs found. Your final score: %1 points.</source>
        <translation>Alle Paare gefunden! Dein Endstand: %1 Punkte.</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. %3, points %4</source>
        <translation>Kärtchen %1, %2, ein Paar! %3, Punkte: %4</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. %3, points %4</source>
        <translation>Kärtchen %1, %2, kein Paar. %3, Punkte: %4</translation>
    </message>
    <message>
        <source>The hint cost %1 points. %2, points %3</source>
        <translation>Der Tipp hat %1 Punkte gekostet. %2, Punkte: %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 points</source>
        <translation>%1 ist dran, %2 Punkte</translation>
    </message>
    <message>
        <source>All pairs found. %1 wins with %2 points.</source>
        <translation>Alle Paare gefunden! %1 gewinnt mit %2 Punkten.</translation>
    </message>
    <message>
        <source>All pairs found. A draw: %1 share the highest score, %2 points.</source>
        <translation>Alle Paare gefunden! Unentschieden: %1 teilen sich den Sieg mit %2 Punkten.</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 Punkte</translation>
    </message>
    <message>
        <source>New game, Points %1. The frame is on tile %2</source>
        <translation>Neues Spiel, Punkte: %1. Der Rahmen steht auf Kärtchen %2</translation>
    </message>
    <message>
        <source>Edge of the board, tile %1</source>
        <translation>Rand des Spielfelds, Kärtchen %1</translation>
    </message>
    <message>
        <source>the word %1</source>
        <translation>das Wort %1</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>Bild: %1</translation>
    </message>
</context>
<context>
    <name>TLeadersWaitNotice</name>
    <message>
        <source>Waiting for another Tavilo game that is using the leaders table...</source>
        <translation>Warte auf ein anderes Tavilo-Spiel, das gerade die Bestenliste benutzt…</translation>
    </message>
</context>
<context>
    <name>TLeadersWindow</name>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Are you shure?</source>
        <translation>Bestenliste wirklich löschen?</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Enter, OK or a click anywhere closes the window.</source>
        <translation>Eingabetaste, OK oder ein Klick irgendwohin schließt das Fenster.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Show!</source>
        <translation>Tipp!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Über Tavilo</translation>
    </message>
    <message>
        <source>Tavilo: %1</source>
        <translation>Tavilo: %1</translation>
    </message>
    <message>
        <source>Players…</source>
        <translation>Spieler…</translation>
    </message>
    <message>
        <source>Pictures and words</source>
        <translation>Bilder und Wörter</translation>
    </message>
    <message>
        <source>One tile of each pair shows its picture&apos;s name, to read.</source>
        <translation>Ein Kärtchen jedes Paares zeigt den Namen seines Bildes zum Lesen.</translation>
    </message>
    <message>
        <source>The picture set “%1” does not name all its pictures, so its pairs cannot be pictures and words.</source>
        <translation>Der Bildersatz „%1“ benennt nicht alle seine Bilder, daher gibt es keine Paare aus Bild und Wort.</translation>
    </message>
    <message>
        <source>Picture sets…</source>
        <translation>Bildersätze…</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>Input your name</source>
        <translation>Gib deinen Namen ein</translation>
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
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Pause</translation>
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
        <translation>Wähle einen Ordner mit Fotos</translation>
    </message>
    <message>
        <source>Give the tiles a back of your own picture? With No, a back is drawn for the set.</source>
        <translation>Sollen die Kärtchen eine Rückseite aus einem eigenen Bild bekommen? Bei Nein wird eine Rückseite für den Bildersatz gezeichnet.</translation>
    </message>
    <message>
        <source>Back of the tiles</source>
        <translation>Rückseite der Kärtchen</translation>
    </message>
    <message>
        <source>Choose a picture for the back</source>
        <translation>Wähle ein Bild für die Rückseite</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Bildersätze</translation>
    </message>
    <message>
        <source>Your picture sets:</source>
        <translation>Deine Bildersätze:</translation>
    </message>
    <message>
        <source>New from a folder…</source>
        <translation>Neu aus einem Ordner…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Your picture sets</source>
        <translation>Deine Bildersätze</translation>
    </message>
    <message>
        <source>Progress of the new set</source>
        <translation>Fortschritt des neuen Bildersatzes</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>Neuer Bildersatz</translation>
    </message>
    <message>
        <source>Name of the new set:</source>
        <translation>Name des neuen Bildersatzes:</translation>
    </message>
    <message>
        <source>Cannot name a set &quot;%1&quot;: %2</source>
        <translation>Ein Bildersatz kann nicht „%1“ heißen: %2</translation>
    </message>
    <message>
        <source>Reading the photos of %1…</source>
        <translation>Die Fotos aus %1 werden gelesen…</translation>
    </message>
    <message>
        <source>Read photo %1 of %2: %3</source>
        <translation>Foto %1 von %2 gelesen: %3</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 übersprungen: %2</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Der Bildersatz wird geschrieben: %1 von %2 Dateien</translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot;. Choose it in Options.</source>
        <translation>Der Bildersatz „%1“ ist fertig. Wähle ihn in den Optionen.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Abgebrochen; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Es wurde nichts geschrieben: %1</translation>
    </message>
    <message>
        <source>Rename picture set</source>
        <translation>Bildersatz umbenennen</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>Neuer Name für „%1“:</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;; it is left as it is.</source>
        <translation>„%1“ lässt sich nicht in „%2“ umbenennen; er bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>„%1“ heißt jetzt „%2“.</translation>
    </message>
    <message>
        <source>Move the picture set &quot;%1&quot; to the trash? You can bring it back from there.</source>
        <translation>Den Bildersatz „%1“ in den Papierkorb verschieben? Von dort kannst du ihn zurückholen.</translation>
    </message>
    <message>
        <source>Remove picture set</source>
        <translation>Bildersatz entfernen</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash; it is left as it is.</source>
        <translation>„%1“ lässt sich nicht in den Papierkorb verschieben; er bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the trash.</source>
        <translation>„%1“ liegt im Papierkorb.</translation>
    </message>
    <message>
        <source>Give each picture a partner from a second folder of photos, for the other tile of its pair? With No, both tiles of a pair show the same picture.</source>
        <translation>Soll jedes Bild einen Partner aus einem zweiten Ordner mit Fotos bekommen, für das andere Kärtchen seines Paars? Bei Nein zeigen beide Kärtchen eines Paars dasselbe Bild.</translation>
    </message>
    <message>
        <source>Partner pictures</source>
        <translation>Partnerbilder</translation>
    </message>
    <message>
        <source>Choose the folder of partner pictures</source>
        <translation>Wähle den Ordner der Partnerbilder</translation>
    </message>
</context>
<context>
    <name>TPlayersWindow</name>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>One player plays alone; two to four take turns.</source>
        <translation>Ein Spieler spielt allein; zwei bis vier wechseln sich ab.</translation>
    </message>
    <message>
        <source>&amp;Number of players:</source>
        <translation>&amp;Anzahl der Spieler:</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>Spieler &amp;%1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TScoreboard</name>
    <message>
        <source>%1 %2 points</source>
        <translation>%1: %2 Punkte</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
</context>
<context>
    <name>TileClick</name>
    <message>
        <source>Congratulations!!!</source>
        <translation>Herzlichen Glückwunsch!!!</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>A memory game of pairs: turn up two tiles at a time; a pair stays up and earns 100 points, a mismatch costs 10 and turns back.</source>
        <translation>Ein Memory-Spiel: Decke immer zwei Kärtchen auf; ein Paar bleibt aufgedeckt und bringt 100 Punkte, zwei verschiedene kosten 10 und werden wieder umgedreht.</translation>
    </message>
    <message>
        <source>The points of the game in progress</source>
        <translation>Die Punkte des laufenden Spiels</translation>
    </message>
    <message>
        <source>Leaders</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>The ten best results</source>
        <translation>Die zehn besten Ergebnisse</translation>
    </message>
    <message>
        <source>Rank, name and points</source>
        <translation>Platz, Name und Punkte</translation>
    </message>
    <message>
        <source>Empties the table once you confirm</source>
        <translation>Leert die Liste, wenn du es bestätigst</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Schließt das Fenster</translation>
    </message>
    <message>
        <source>Your result reaches the ten best: type your name and press Enter.</source>
        <translation>Dein Ergebnis gehört zu den zehn besten: Gib deinen Namen ein und drücke die Eingabetaste.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Up to 10 characters; Enter enters the result in the table</source>
        <translation>Bis zu 10 Zeichen; die Eingabetaste trägt das Ergebnis in die Liste ein</translation>
    </message>
    <message>
        <source>The picture set and how long a mismatched pair stays face up. A change starts a new game when the window closes.</source>
        <translation>Die Bilder und wie lange zwei verschiedene Kärtchen offen liegen bleiben. Eine Änderung startet beim Schließen des Fensters ein neues Spiel.</translation>
    </message>
    <message>
        <source>Picture set: the pictures on the tiles</source>
        <translation>Bildersatz: die Bilder auf den Kärtchen</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Bildersätze</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The set&apos;s pictures, one after another</source>
        <translation>Die Bilder des Bildersatzes, eines nach dem anderen</translation>
    </message>
    <message>
        <source>Delay in milliseconds</source>
        <translation>Pause in Millisekunden</translation>
    </message>
    <message>
        <source>How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50</source>
        <translation>Wie lange zwei verschiedene Kärtchen offen bleiben, 0 bis 2000 ms in Schritten von 50</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>Die Pause</translation>
    </message>
    <message>
        <source>The program&apos;s name, version and maker</source>
        <translation>Name, Version und Hersteller des Programms</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Über Tavilo</translation>
    </message>
    <message>
        <source>Tavilo&apos;s icon, a blue flower</source>
        <translation>Das Symbol von Tavilo, eine blaue Blume</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>Schreibt dem Hersteller eine E-Mail</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A picture set&apos;s name, its place in the list and the number of sets: &quot;Birds, 2 of 5&quot;</extracomment>
        <translation>%1, %2 von %3</translation>
    </message>
</context>
</TS>
