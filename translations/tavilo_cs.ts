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
    <name>LeadersFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Do souboru „%1“ nelze zapisovat. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Soubor „%1“ nelze vytvořit. %2</translation>
    </message>
    <message>
        <source>A link to a file that is not the player&apos;s own</source>
        <translation>Odkaz na soubor, který nepatří hráči</translation>
    </message>
    <message>
        <source>A link that is not the player&apos;s own</source>
        <translation>Odkaz, který nepatří hráči</translation>
    </message>
</context>
<context>
    <name>MakeSet</name>
    <message>
        <source>Turns a folder of photos into a picture set for Tavilo, the memory game of pairs.</source>
        <translation>Udělá ze složky fotografií sadu obrázků pro Tavilo, pexeso.</translation>
    </message>
    <message>
        <source>It takes the first %1 pictures in PICTURES_FOLDER that it can read, in the natural order of their file names (2 before 10), turned upright as their EXIF orientation says. It reads these formats here: %2.</source>
        <translation>Vezme prvních %1 čitelných obrázků z PICTURES_FOLDER v přirozeném pořadí jejich názvů (2 před 10), narovnaných podle jejich orientace EXIF. Zde čte tyto formáty: %2.</translation>
    </message>
    <message>
        <source>Each picture is cropped to its centred square and scaled smoothly to %1 x %1 pixels. The set is written as the folder NAME holding 1.bmp to %2.bmp (24-bit BMP), the back of the tiles as Space.bmp, and names.txt, which names each face after its photo&apos;s file name without the extension (&quot;7=Grandma&quot;), for screen readers.</source>
        <translation>Každý obrázek se ořízne na svůj prostřední čtverec a plynule zmenší na %1 x %1 pixelů. Sada se zapíše jako složka NAME s 1.bmp až %2.bmp (24bitový BMP), rubem kartiček jako Space.bmp a souborem names.txt, který pro čtečky obrazovky pojmenuje každý obrázek podle názvu souboru jeho fotky bez přípony („7=Babička“).</translation>
    </message>
    <message>
        <source>Folders and hidden files in PICTURES_FOLDER are passed over. A file that is no readable picture is named on standard error, with the reason, and skipped: so are FIFOs and devices, SVG drawings, and pictures larger than %1 pixels a side or %2 million in all. With fewer than %3 readable pictures nothing is written.</source>
        <translation>Složky a skryté soubory v PICTURES_FOLDER se přeskakují. Soubor, který není čitelný obrázek, se s důvodem vypíše na standardní chybový výstup a přeskočí; stejně tak roury FIFO a zařízení, kresby SVG a obrázky větší než %1 pixelů na stranu nebo %2 milionů celkem. Při méně než %3 čitelných obrázcích se nezapíše nic.</translation>
    </message>
    <message>
        <source>The set is written to a hidden folder first and renamed into place once it is complete, so a failure, or Ctrl+C, leaves nothing behind. An existing set is never overwritten without --replace, and --replace replaces only a folder that holds nothing but a set&apos;s files, never the folder of the photos.</source>
        <translation>Sada se nejdřív zapíše do skryté složky a přejmenuje se až kompletní, takže chyba nebo Ctrl+C nic nezanechá. Existující sada se bez --replace nikdy nepřepíše a --replace nahradí jen složku, která obsahuje pouze soubory sady, nikdy složku s fotkami.</translation>
    </message>
    <message>
        <source>Tavilo lists your sets in Options, after the sets that come with the game; a set named like one of those is not listed.</source>
        <translation>Tavilo ukazuje tvé sady v Možnostech za sadami, které patří ke hře; sada pojmenovaná jako některá z nich se neukáže.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the set was written, 1 when nothing was written, 2 when the command line is wrong, 130 when stopped.</source>
        <translation>Návratový kód: 0, když se sada zapsala, 1, když se nezapsalo nic, 2, když je příkazový řádek chybný, 130 po přerušení.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Použití:</translation>
    </message>
    <message>
        <source>Try &apos;tavilo-makeset --help&apos; for more information.</source>
        <translation>Víc se dozvíš z „tavilo-makeset --help“.</translation>
    </message>
    <message>
        <source>The set&apos;s name as Options lists it; by default the name of PICTURES_FOLDER. It may not begin with &quot;.&quot;, hold &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 bytes.</source>
        <translation>Název sady, jak ho ukazují Možnosti; jinak název PICTURES_FOLDER. Nesmí začínat znakem „.“, obsahovat „/“, „\“ ani řídicí znaky a nesmí mít víc než %1 bajtů.</translation>
    </message>
    <message>
        <source>The back of the tiles, made from PICTURE as the faces are. Without it a back is drawn in the style of the game&apos;s own sets.</source>
        <translation>Rub kartiček, udělaný z PICTURE stejně jako obrázky. Bez něj se nakreslí rub ve stylu sad, které má hra.</translation>
    </message>
    <message>
        <source>Where the set goes, as FOLDER/NAME; made if missing. By default your own sets, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx when XDG_DATA_HOME is unset), here %1.</source>
        <translation>Kam sada přijde, jako FOLDER/NAME; chybí-li, vytvoří se. Jinak tvé vlastní sady, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx bez XDG_DATA_HOME), zde %1.</translation>
    </message>
    <message>
        <source>The folder of photos.</source>
        <translation>Složka s fotkami.</translation>
    </message>
    <message>
        <source>which folder of pictures? Name it last.</source>
        <translation>která složka s obrázky? Uveď ji na konci.</translation>
    </message>
    <message numerus="yes">
        <source>one folder of pictures at a time, not %n: %1</source>
        <translation>
            <numerusform>jen jedna složka s obrázky najednou, ne %n: %1</numerusform>
            <numerusform>jen jedna složka s obrázky najednou, ne %n: %1</numerusform>
            <numerusform>jen jedna složka s obrázky najednou, ne %n: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>sada se nemůže jmenovat „%1“: %2</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2 (the name is the folder&apos;s; choose another with --name)</source>
        <translation>sada se nemůže jmenovat „%1“: %2 (je to název složky; jiný zvol přes --name)</translation>
    </message>
    <message>
        <source>there is a set &quot;%1&quot; in %2 already; --replace replaces it</source>
        <translation>v %2 už je sada „%1“; --replace ji nahradí</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; nic se nezapsalo</translation>
    </message>
    <message>
        <source>skipped %1: its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>přeskočeno %1: název není platné UTF-8, takže ho nelze otevřít podle názvu; přejmenuj ho, chceš-li ho použít</translation>
    </message>
    <message>
        <source>stopped; nothing was written</source>
        <translation>přerušeno; nic se nezapsalo</translation>
    </message>
    <message>
        <source>[%1/%2] Reading %3</source>
        <translation>[%1/%2] Čtu %3</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>přeskočeno %1: %2</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels; it will look blurred</source>
        <translation>%1 má jen %2 x %3 pixelů; bude vypadat rozmazaně</translation>
    </message>
    <message numerus="yes">
        <source>found %n readable picture(s) in %1, but a set needs %2; nothing was written</source>
        <translation>
            <numerusform>v %1 je %n čitelný obrázek, ale sada jich potřebuje %2; nic se nezapsalo</numerusform>
            <numerusform>v %1 jsou %n čitelné obrázky, ale sada jich potřebuje %2; nic se nezapsalo</numerusform>
            <numerusform>v %1 je %n čitelných obrázků, ale sada jich potřebuje %2; nic se nezapsalo</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Zapisuji sadu: %1 z %2 souborů</translation>
    </message>
    <message numerus="yes">
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further file(s) were not used.</source>
        <translation>
            <numerusform>Sada „%1“ je hotová v %2 z %3 obrázků; %n další soubor se nepoužil.</numerusform>
            <numerusform>Sada „%1“ je hotová v %2 z %3 obrázků; %n další soubory se nepoužily.</numerusform>
            <numerusform>Sada „%1“ je hotová v %2 z %3 obrázků; %n dalších souborů se nepoužilo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures.</source>
        <translation>Sada „%1“ je hotová v %2 z %3 obrázků.</translation>
    </message>
    <message>
        <source>note: Tavilo comes with a set named &quot;%1&quot;, which Options lists instead of yours; --name gives yours another name.</source>
        <translation>poznámka: Tavilo má vlastní sadu „%1“, kterou Možnosti ukážou místo tvé; --name dá tvé jiný název.</translation>
    </message>
    <message>
        <source>Choose it in Tavilo&apos;s Options.</source>
        <translation>Vyber ji v Možnostech Tavila.</translation>
    </message>
    <message>
        <source>Replace a set of the same name in FOLDER, when it is a whole set and nothing else: Space.bmp, 1.bmp to %1.bmp, and names files (names.txt, names.de.txt).</source>
        <translation>Nahradí sadu stejného názvu ve složce FOLDER, je-li kompletní a neobsahuje nic jiného: Space.bmp, 1.bmp až %1.bmp a soubory s názvy (names.txt, names.cs.txt).</translation>
    </message>
    <message>
        <source>Gives each face a partner picture, which the other tile of its pair shows: the first %1 pictures of FOLDER that can be read, in the same natural order, become 1b.bmp to %1b.bmp, named in names.txt after their file names (&quot;7b=Grandpa&quot;). Every face needs its partner: with fewer readable pictures in FOLDER nothing is written. FOLDER may be neither PICTURES_FOLDER nor the folder the set goes into.</source>
        <translation>Dá každému obrázku partnerský obrázek, který ukazuje druhá kartička jeho dvojice: prvních %1 čitelných obrázků ve FOLDER se ve stejném přirozeném pořadí stane soubory 1b.bmp až %1b.bmp, pojmenovanými v names.txt podle názvů svých souborů („7b=Dědeček“). Každý obrázek potřebuje svůj partnerský: je-li ve FOLDER čitelných obrázků méně, nic se nezapíše. FOLDER nesmí být PICTURES_FOLDER ani složka, do které sada přijde.</translation>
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
    <message>
        <source>The picture set &quot;%1&quot; cannot be opened: %2</source>
        <translation>Sadu obrázků „%1“ nelze otevřít: %2</translation>
    </message>
</context>
<context>
    <name>OwnSets</name>
    <message>
        <source>Tavilo comes with a set named &quot;%1&quot;, which Options would list instead of yours</source>
        <translation>Tavilo má vlastní sadu „%1“, kterou by Možnosti ukázaly místo tvé</translation>
    </message>
    <message>
        <source>you have a set named &quot;%1&quot; already</source>
        <translation>sadu „%1“ už máš</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Soubor „%1“ nelze otevřít. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Soubor „%1“ nelze přečíst. %2</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <translation>Hráč %1</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>Vítězí %1!</translation>
    </message>
    <message>
        <source>A draw: %1 share the highest score!</source>
        <translation>Remíza: %1 mají nejvyšší skóre!</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1: %2 bodů</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Není to obyčejný soubor</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation>Soubor má víc než %1 bajtů</translation>
    </message>
</context>
<context>
    <name>SetMaker</name>
    <message>
        <source>the picture is %1 x %2 pixels, too large to read (a %3 picture may have at most %4 pixels a side and %5 million in all)</source>
        <translation>obrázek má %1 x %2 pixelů, je moc velký na čtení (obrázek ve formátu %3 smí mít nejvýš %4 pixelů na stranu a %5 milionů celkem)</translation>
    </message>
    <message>
        <source>progressive JPEG</source>
        <translation>progresivní JPEG</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels in %3 scans, too many to read (a JPEG of this size may have at most %4 scans)</source>
        <translation>obrázek má %1 x %2 pixelů v %3 průchodech, příliš mnoho ke čtení (JPEG této velikosti smí mít nejvýše %4 průchodů)</translation>
    </message>
    <message>
        <source>not a picture in a format this program reads</source>
        <translation>není to obrázek ve formátu, který tento program čte</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short (%1)</source>
        <translation>obrázek je poškozený nebo useknutý (%1)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>žádný obrázek</translation>
    </message>
    <message>
        <source>a set needs a name</source>
        <translation>sada potřebuje název</translation>
    </message>
    <message>
        <source>a name beginning with &quot;.&quot; is hidden from the game&apos;s list of sets</source>
        <translation>název začínající znakem „.“ je v seznamu sad hry skrytý</translation>
    </message>
    <message>
        <source>a folder name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>název složky nesmí obsahovat „/“ ani „\“</translation>
    </message>
    <message>
        <source>a folder name cannot hold control characters</source>
        <translation>název složky nesmí obsahovat řídicí znaky</translation>
    </message>
    <message>
        <source>a set&apos;s name cannot hold characters that change the direction of writing; letters of any script are welcome</source>
        <translation>název sady nesmí obsahovat znaky, které mění směr písma; písmena jakéhokoli písma jsou vítána</translation>
    </message>
    <message>
        <source>a set&apos;s name needs a visible character, or Options shows an empty entry</source>
        <translation>název sady musí obsahovat viditelný znak, jinak Možnosti ukážou prázdnou položku</translation>
    </message>
    <message>
        <source>the name is %1 bytes long; a folder name holds at most %2</source>
        <translation>název má %1 bajtů; název složky smí mít nejvýš %2</translation>
    </message>
    <message>
        <source>%1 is no set folder; it is left as it is</source>
        <translation>%1 není složka sady; zůstává, jak je</translation>
    </message>
    <message>
        <source>%1 holds the photos the set is made of; it is left as it is</source>
        <translation>%1 obsahuje fotky, ze kterých je sada; zůstává, jak je</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is</source>
        <translation>%1 nelze přečíst; zůstává, jak je</translation>
    </message>
    <message>
        <source>%1 holds %2, which no picture set of this program holds; only a set it made is replaced, and this folder is left as it is</source>
        <translation>%1 obsahuje %2, což žádná sada obrázků tohoto programu nemá; nahrazuje se jen sada, kterou udělal, a tato složka zůstává, jak je</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>složka %1 neexistuje</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 není složka</translation>
    </message>
    <message>
        <source>cannot read the folder %1</source>
        <translation>složku %1 nelze přečíst</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>nelze otevřít: %1</translation>
    </message>
    <message>
        <source>an SVG drawing is not read, as it may bring in other files</source>
        <translation>kresba SVG se nečte, protože může načítat jiné soubory</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>obrázek je useknutý</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>sada se nemůže jmenovat „%1“: %2</translation>
    </message>
    <message>
        <source>a set needs %1 faces</source>
        <translation>sada potřebuje %1 obrázků</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>složku %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>a set named &quot;%1&quot; is already in %2</source>
        <translation>v %2 už je sada „%1“</translation>
    </message>
    <message>
        <source>cannot write into the folder %1</source>
        <translation>do složky %1 nelze zapisovat</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>přerušeno</translation>
    </message>
    <message>
        <source>cannot replace the set %1</source>
        <translation>sadu %1 nelze nahradit</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1</source>
        <translation>sadu nelze umístit jako %1</translation>
    </message>
    <message>
        <source>%1 lacks %2, which every picture set holds; only a whole set is replaced, and this folder is left as it is</source>
        <translation>%1 neobsahuje %2, což má každá sada obrázků; nahrazuje se jen kompletní sada a tato složka zůstává, jak je</translation>
    </message>
    <message>
        <source>%1 belongs to another user; it is left as it is</source>
        <translation>%1 patří jinému uživateli; zůstává, jak je</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>složku %1 nelze vytvořit: %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1: %2</source>
        <translation>do složky %1 nelze zapisovat: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was to be written, was moved or replaced by someone else</source>
        <translation>složku %1, do které se měla sada zapsat, někdo jiný přesunul nebo nahradil</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was written, was moved or replaced by someone else</source>
        <translation>složku %1, do které se sada zapsala, někdo jiný přesunul nebo nahradil</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1: %2</source>
        <translation>sadu nelze umístit jako %1: %2</translation>
    </message>
    <message>
        <source>the set %1 was moved or replaced by someone else; it is left as it is</source>
        <translation>sadu %1 někdo jiný přesunul nebo nahradil; zůstává, jak je</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed (%2) and stays in %3</source>
        <translation>sada je umístěna jako %1, ale starou sadu se nepodařilo odstranit (%2) a zůstává v %3</translation>
    </message>
    <message>
        <source>cannot remove the set %1 to replace it: %2; it is left as it is</source>
        <translation>sadu %1 nelze kvůli nahrazení odstranit: %2; zůstává, jak je</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed and stays in %2</source>
        <translation>sada je umístěna jako %1, ale starou sadu se nepodařilo odstranit a zůstává v %2</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>název není platné UTF-8, takže ho nelze otevřít podle názvu; přejmenuj ho, chceš-li ho použít</translation>
    </message>
    <message>
        <source>%1 of the %2 pictures needed: the folder holds no more pictures.</source>
        <translation>%1 z %2 potřebných obrázků: ve složce už další obrázky nejsou.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %2 pictures needed: these %n files could not be read:</source>
        <translation>
            <numerusform>%1 z %2 potřebných obrázků: tento %n soubor nelze přečíst:</numerusform>
            <numerusform>%1 z %2 potřebných obrázků: tyto %n soubory nelze přečíst:</numerusform>
            <numerusform>%1 z %2 potřebných obrázků: těchto %n souborů nelze přečíst:</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot use %1 as the back: %2</source>
        <translation>%1 nelze použít jako rub: %2</translation>
    </message>
    <message>
        <source>the folder of partner pictures %1 may be neither the folder of photos nor the folder the set goes into</source>
        <translation>složka partnerských obrázků %1 nesmí být složka s fotkami ani složka, do které sada přijde</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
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
    <name>TBoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>Hrací plocha</translation>
    </message>
    <message>
        <source>36 tiles in six rows of six. The arrow keys move between the tiles, Space or Enter turns one up; F4 shows where a partner lies.</source>
        <translation>36 kartiček v šesti řadách po šesti. Šipkami přecházíš mezi kartičkami, mezerník nebo Enter jednu otočí; F4 ukáže, kde leží druhá kartička z dvojice.</translation>
    </message>
    <message>
        <source>Tile %1, empty</source>
        <translation>Kartička %1, prázdná</translation>
    </message>
    <message>
        <source>Tile %1, face down</source>
        <translation>Kartička %1, zakrytá</translation>
    </message>
    <message>
        <source>Tile %1, %2, matched</source>
        <translation>Kartička %1, %2, nalezená</translation>
    </message>
    <message>
        <source>Tile %1, %2</source>
        <translation>Kartička %1, %2</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Řada %1, sloupec %2</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>Body: %1</translation>
    </message>
    <message>
        <source>Hint: tile %1</source>
        <translation>Tip: kartička %1</translation>
    </message>
    <message>
        <source>Hint: tiles %1 and %2</source>
        <translation>Tip: kartičky %1 a %2</translation>
    </message>
    <message>
        <source>New game, Points %1</source>
        <translation>Nová hra, body: %1</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. Points %3</source>
        <translation>Kartička %1, %2, dvojice! Body: %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. Points %3</source>
        <translation>Kartička %1, %2, není dvojice. Body: %3</translation>
    </message>
    <message>
        <source>The hint cost %1 points. Points %2</source>
        <translation>Tip stál %1 bodů. Body: %2</translation>
    </message>
    <message>
        <source>All pairs found. Your final score: %1 points.</source>
        <translation>Všechny dvojice nalezeny! Tvé konečné skóre: %1.</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. %3, points %4</source>
        <translation>Kartička %1, %2, dvojice! %3, body: %4</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. %3, points %4</source>
        <translation>Kartička %1, %2, není dvojice. %3, body: %4</translation>
    </message>
    <message>
        <source>The hint cost %1 points. %2, points %3</source>
        <translation>Tip stál %1 bodů. %2, body: %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 points</source>
        <translation>Na tahu je %1, body: %2</translation>
    </message>
    <message>
        <source>All pairs found. %1 wins with %2 points.</source>
        <translation>Všechny dvojice nalezeny! Vítězí %1 s %2 body.</translation>
    </message>
    <message>
        <source>All pairs found. A draw: %1 share the highest score, %2 points.</source>
        <translation>Všechny dvojice nalezeny! Remíza: %1 mají shodně %2 bodů.</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 bodů</translation>
    </message>
    <message>
        <source>New game, Points %1. The frame is on tile %2</source>
        <translation>Nová hra, body: %1. Rámeček je na kartičce %2</translation>
    </message>
    <message>
        <source>Edge of the board, tile %1</source>
        <translation>Okraj hrací plochy, kartička %1</translation>
    </message>
    <message>
        <source>the word %1</source>
        <translation>slovo %1</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>obrázek: %1</translation>
    </message>
</context>
<context>
    <name>TLeadersWaitNotice</name>
    <message>
        <source>Waiting for another Tavilo game that is using the leaders table...</source>
        <translation>Čeká se na jinou hru Tavilo, která právě používá tabulku nejlepších výsledků…</translation>
    </message>
</context>
<context>
    <name>TLeadersWindow</name>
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
        <translation>Opravdu vymazat tabulku nejlepších výsledků?</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Pořadí</translation>
    </message>
    <message>
        <source>Enter, OK or a click anywhere closes the window.</source>
        <translation>Enter, OK nebo klepnutí kamkoli okno zavře.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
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
        <translation>Tip!</translation>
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
    <message>
        <source>Players…</source>
        <translation>Hráči…</translation>
    </message>
    <message>
        <source>Pictures and words</source>
        <translation>Obrázky a slova</translation>
    </message>
    <message>
        <source>One tile of each pair shows its picture&apos;s name, to read.</source>
        <translation>Jedna kartička z každé dvojice ukazuje název svého obrázku ke čtení.</translation>
    </message>
    <message>
        <source>The picture set “%1” does not name all its pictures, so its pairs cannot be pictures and words.</source>
        <translation>Sada „%1“ nemá pojmenované všechny obrázky, takže její dvojice nemohou být obrázky a slovy.</translation>
    </message>
    <message>
        <source>Picture sets…</source>
        <translation>Sady obrázků…</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>Input your name</source>
        <translation>Napiš své jméno</translation>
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
</context>
<context>
    <name>TPictureSetsWindow</name>
    <message>
        <source>Choose a folder of photos</source>
        <translation>Vyber složku s fotografiemi</translation>
    </message>
    <message>
        <source>Give the tiles a back of your own picture? With No, a back is drawn for the set.</source>
        <translation>Má mít rub kartiček tvůj vlastní obrázek? Když zvolíš Ne, rub se pro sadu nakreslí.</translation>
    </message>
    <message>
        <source>Back of the tiles</source>
        <translation>Rub kartiček</translation>
    </message>
    <message>
        <source>Choose a picture for the back</source>
        <translation>Vyber obrázek na rub</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Sady obrázků</translation>
    </message>
    <message>
        <source>Your picture sets:</source>
        <translation>Tvoje sady obrázků:</translation>
    </message>
    <message>
        <source>New from a folder…</source>
        <translation>Nová ze složky…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Přejmenovat…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Your picture sets</source>
        <translation>Tvoje sady obrázků</translation>
    </message>
    <message>
        <source>Progress of the new set</source>
        <translation>Průběh vytváření sady</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>Nová sada obrázků</translation>
    </message>
    <message>
        <source>Name of the new set:</source>
        <translation>Název nové sady:</translation>
    </message>
    <message>
        <source>Cannot name a set &quot;%1&quot;: %2</source>
        <translation>Sadu nelze pojmenovat „%1“: %2</translation>
    </message>
    <message>
        <source>Reading the photos of %1…</source>
        <translation>Čtu fotografie z %1…</translation>
    </message>
    <message>
        <source>Read photo %1 of %2: %3</source>
        <translation>Přečtena fotografie %1 z %2: %3</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>Přeskočeno %1: %2</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Zapisuji sadu: %1 z %2 souborů</translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot;. Choose it in Options.</source>
        <translation>Sada „%1“ je hotová. Vyber ji v Možnostech.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Zastaveno; nic se nezapsalo.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Nic se nezapsalo: %1</translation>
    </message>
    <message>
        <source>Rename picture set</source>
        <translation>Přejmenovat sadu obrázků</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>Nový název pro „%1“:</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;; it is left as it is.</source>
        <translation>„%1“ nelze přejmenovat na „%2“; zůstává, jak je.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>„%1“ se teď jmenuje „%2“.</translation>
    </message>
    <message>
        <source>Move the picture set &quot;%1&quot; to the trash? You can bring it back from there.</source>
        <translation>Přesunout sadu obrázků „%1“ do koše? Odtud ji můžeš vrátit.</translation>
    </message>
    <message>
        <source>Remove picture set</source>
        <translation>Odstranit sadu obrázků</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash; it is left as it is.</source>
        <translation>„%1“ nelze přesunout do koše; zůstává, jak je.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the trash.</source>
        <translation>„%1“ je v koši.</translation>
    </message>
    <message>
        <source>Give each picture a partner from a second folder of photos, for the other tile of its pair? With No, both tiles of a pair show the same picture.</source>
        <translation>Dát každému obrázku partnerský obrázek z druhé složky s fotkami, pro druhou kartičku jeho dvojice? Když zvolíš Ne, ukazují obě kartičky dvojice stejný obrázek.</translation>
    </message>
    <message>
        <source>Partner pictures</source>
        <translation>Partnerské obrázky</translation>
    </message>
    <message>
        <source>Choose the folder of partner pictures</source>
        <translation>Vyber složku s partnerskými obrázky</translation>
    </message>
</context>
<context>
    <name>TPlayersWindow</name>
    <message>
        <source>Players</source>
        <translation>Hráči</translation>
    </message>
    <message>
        <source>One player plays alone; two to four take turns.</source>
        <translation>Jeden hráč hraje sám; dva až čtyři se střídají.</translation>
    </message>
    <message>
        <source>&amp;Number of players:</source>
        <translation>&amp;Počet hráčů:</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>Hráč &amp;%1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TScoreboard</name>
    <message>
        <source>%1 %2 points</source>
        <translation>%1: %2 bodů</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Hráči</translation>
    </message>
</context>
<context>
    <name>TileClick</name>
    <message>
        <source>Congratulations!!!</source>
        <translation>Gratulujeme!!!</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>A memory game of pairs: turn up two tiles at a time; a pair stays up and earns 100 points, a mismatch costs 10 and turns back.</source>
        <translation>Pexeso: otáčej vždy dvě kartičky; dvojice zůstane otočená a přinese 100 bodů, dvě různé stojí 10 a otočí se zpět.</translation>
    </message>
    <message>
        <source>The points of the game in progress</source>
        <translation>Body rozehrané hry</translation>
    </message>
    <message>
        <source>Leaders</source>
        <translation>Nejlepší</translation>
    </message>
    <message>
        <source>The ten best results</source>
        <translation>Deset nejlepších výsledků</translation>
    </message>
    <message>
        <source>Rank, name and points</source>
        <translation>Pořadí, jméno a body</translation>
    </message>
    <message>
        <source>Empties the table once you confirm</source>
        <translation>Po potvrzení vyprázdní tabulku</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Zavře okno</translation>
    </message>
    <message>
        <source>Your result reaches the ten best: type your name and press Enter.</source>
        <translation>Tvůj výsledek patří mezi deset nejlepších: napiš své jméno a stiskni Enter.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tvé jméno</translation>
    </message>
    <message>
        <source>Up to 10 characters; Enter enters the result in the table</source>
        <translation>Nejvýš 10 znaků; Enter zapíše výsledek do tabulky</translation>
    </message>
    <message>
        <source>The picture set and how long a mismatched pair stays face up. A change starts a new game when the window closes.</source>
        <translation>Sada obrázků a doba, po kterou zůstanou dvě různé kartičky otočené. Změna po zavření okna spustí novou hru.</translation>
    </message>
    <message>
        <source>Picture set: the pictures on the tiles</source>
        <translation>Sada obrázků: obrázky na kartičkách</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Sady obrázků</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>The set&apos;s pictures, one after another</source>
        <translation>Obrázky sady, jeden po druhém</translation>
    </message>
    <message>
        <source>Delay in milliseconds</source>
        <translation>Pauza v milisekundách</translation>
    </message>
    <message>
        <source>How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50</source>
        <translation>Jak dlouho zůstanou dvě různé kartičky otočené, 0 až 2000 ms po 50</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>The program&apos;s name, version and maker</source>
        <translation>Název, verze a autor programu</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>O Tavilu</translation>
    </message>
    <message>
        <source>Tavilo&apos;s icon, a blue flower</source>
        <translation>Ikona Tavila, modrá květina</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>Napíše e-mail autorovi</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A picture set&apos;s name, its place in the list and the number of sets: &quot;Birds, 2 of 5&quot;</extracomment>
        <translation>%1, %2 z %3</translation>
    </message>
</context>
</TS>
