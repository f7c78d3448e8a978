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
    <name>LeadersFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Kan het bestand ‘%1’ niet schrijven. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Kan het bestand ‘%1’ niet aanmaken. %2</translation>
    </message>
    <message>
        <source>A link to a file that is not the player&apos;s own</source>
        <translation>Een koppeling naar een bestand dat niet van de speler is</translation>
    </message>
    <message>
        <source>A link that is not the player&apos;s own</source>
        <translation>Een koppeling die niet van de speler is</translation>
    </message>
</context>
<context>
    <name>MakeSet</name>
    <message>
        <source>Turns a folder of photos into a picture set for Tavilo, the memory game of pairs.</source>
        <translation>Maakt van een map met foto’s een plaatjesset voor Tavilo, het memoryspel.</translation>
    </message>
    <message>
        <source>It takes the first %1 pictures in PICTURES_FOLDER that it can read, in the natural order of their file names (2 before 10), turned upright as their EXIF orientation says. It reads these formats here: %2.</source>
        <translation>Het neemt de eerste %1 leesbare afbeeldingen in PICTURES_FOLDER, in de natuurlijke volgorde van hun bestandsnamen (2 vóór 10), rechtop gezet zoals hun EXIF-oriëntatie aangeeft. Het leest hier deze formaten: %2.</translation>
    </message>
    <message>
        <source>Each picture is cropped to its centred square and scaled smoothly to %1 x %1 pixels. The set is written as the folder NAME holding 1.bmp to %2.bmp (24-bit BMP), the back of the tiles as Space.bmp, and names.txt, which names each face after its photo&apos;s file name without the extension (&quot;7=Grandma&quot;), for screen readers.</source>
        <translation>Elke afbeelding wordt bijgesneden tot het vierkant in het midden en vloeiend geschaald naar %1 x %1 pixels. De set wordt geschreven als de map NAME met 1.bmp tot en met %2.bmp (24-bit BMP), de achterkant van de kaartjes als Space.bmp en names.txt, dat elk plaatje voor schermlezers noemt naar de bestandsnaam van zijn foto zonder extensie (‘7=Oma’).</translation>
    </message>
    <message>
        <source>Folders and hidden files in PICTURES_FOLDER are passed over. A file that is no readable picture is named on standard error, with the reason, and skipped: so are FIFOs and devices, SVG drawings, and pictures larger than %1 pixels a side or %2 million in all. With fewer than %3 readable pictures nothing is written.</source>
        <translation>Mappen en verborgen bestanden in PICTURES_FOLDER worden overgeslagen. Een bestand dat geen leesbare afbeelding is, wordt met de reden op de standaardfoutuitvoer genoemd en overgeslagen, net als FIFO’s en apparaten, SVG-tekeningen en afbeeldingen groter dan %1 pixels per zijde of %2 miljoen in totaal. Met minder dan %3 leesbare afbeeldingen wordt niets geschreven.</translation>
    </message>
    <message>
        <source>The set is written to a hidden folder first and renamed into place once it is complete, so a failure, or Ctrl+C, leaves nothing behind. An existing set is never overwritten without --replace, and --replace replaces only a folder that holds nothing but a set&apos;s files, never the folder of the photos.</source>
        <translation>De set wordt eerst in een verborgen map geschreven en pas hernoemd als hij compleet is, zodat een fout of Ctrl+C niets achterlaat. Een bestaande set wordt nooit overschreven zonder --replace, en --replace vervangt alleen een map met niets dan de bestanden van een set, nooit de map met de foto’s.</translation>
    </message>
    <message>
        <source>Tavilo lists your sets in Options, after the sets that come with the game; a set named like one of those is not listed.</source>
        <translation>Tavilo toont je sets onder Opties, na de sets die bij het spel horen; een set met de naam van een daarvan wordt niet getoond.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the set was written, 1 when nothing was written, 2 when the command line is wrong, 130 when stopped.</source>
        <translation>Afsluitstatus: 0 als de set is geschreven, 1 als er niets is geschreven, 2 als de opdrachtregel niet klopt, 130 als er is gestopt.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Gebruik:</translation>
    </message>
    <message>
        <source>Try &apos;tavilo-makeset --help&apos; for more information.</source>
        <translation>Probeer ‘tavilo-makeset --help’ voor meer informatie.</translation>
    </message>
    <message>
        <source>The set&apos;s name as Options lists it; by default the name of PICTURES_FOLDER. It may not begin with &quot;.&quot;, hold &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 bytes.</source>
        <translation>De naam van de set zoals Opties hem toont; standaard de naam van PICTURES_FOLDER. Hij mag niet met ‘.’ beginnen, geen ‘/’, ‘\’ of stuurtekens bevatten en niet langer zijn dan %1 bytes.</translation>
    </message>
    <message>
        <source>The back of the tiles, made from PICTURE as the faces are. Without it a back is drawn in the style of the game&apos;s own sets.</source>
        <translation>De achterkant van de kaartjes, gemaakt van PICTURE zoals de plaatjes. Zonder deze optie wordt een achterkant getekend in de stijl van de sets van het spel.</translation>
    </message>
    <message>
        <source>Where the set goes, as FOLDER/NAME; made if missing. By default your own sets, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx when XDG_DATA_HOME is unset), here %1.</source>
        <translation>Waar de set komt, als FOLDER/NAME; aangemaakt als hij ontbreekt. Standaard je eigen sets, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx zonder XDG_DATA_HOME), hier %1.</translation>
    </message>
    <message>
        <source>The folder of photos.</source>
        <translation>De map met de foto’s.</translation>
    </message>
    <message>
        <source>which folder of pictures? Name it last.</source>
        <translation>welke map met afbeeldingen? Noem hem als laatste.</translation>
    </message>
    <message numerus="yes">
        <source>one folder of pictures at a time, not %n: %1</source>
        <translation>
            <numerusform>één map met afbeeldingen tegelijk, niet %n: %1</numerusform>
            <numerusform>één map met afbeeldingen tegelijk, niet %n: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>een set kan niet ‘%1’ heten: %2</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2 (the name is the folder&apos;s; choose another with --name)</source>
        <translation>een set kan niet ‘%1’ heten: %2 (het is de naam van de map; kies een andere met --name)</translation>
    </message>
    <message>
        <source>there is a set &quot;%1&quot; in %2 already; --replace replaces it</source>
        <translation>er staat al een set ‘%1’ in %2; --replace vervangt hem</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; er is niets geschreven</translation>
    </message>
    <message>
        <source>skipped %1: its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>%1 overgeslagen: de naam is geen geldige UTF-8, dus het kan niet op naam worden geopend; hernoem het om het te gebruiken</translation>
    </message>
    <message>
        <source>stopped; nothing was written</source>
        <translation>gestopt; er is niets geschreven</translation>
    </message>
    <message>
        <source>[%1/%2] Reading %3</source>
        <translation>[%1/%2] %3 lezen</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>%1 overgeslagen: %2</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels; it will look blurred</source>
        <translation>%1 is maar %2 x %3 pixels; het zal er wazig uitzien</translation>
    </message>
    <message numerus="yes">
        <source>found %n readable picture(s) in %1, but a set needs %2; nothing was written</source>
        <translation>
            <numerusform>%n leesbare afbeelding gevonden in %1, maar een set heeft er %2 nodig; er is niets geschreven</numerusform>
            <numerusform>%n leesbare afbeeldingen gevonden in %1, maar een set heeft er %2 nodig; er is niets geschreven</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Set schrijven: %1 van %2 bestanden</translation>
    </message>
    <message numerus="yes">
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further file(s) were not used.</source>
        <translation>
            <numerusform>De set ‘%1’ is gemaakt in %2 van %3 afbeeldingen; %n ander bestand is niet gebruikt.</numerusform>
            <numerusform>De set ‘%1’ is gemaakt in %2 van %3 afbeeldingen; %n andere bestanden zijn niet gebruikt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures.</source>
        <translation>De set ‘%1’ is gemaakt in %2 van %3 afbeeldingen.</translation>
    </message>
    <message>
        <source>note: Tavilo comes with a set named &quot;%1&quot;, which Options lists instead of yours; --name gives yours another name.</source>
        <translation>let op: Tavilo heeft zelf een set ‘%1’, die Opties in plaats van de jouwe toont; --name geeft de jouwe een andere naam.</translation>
    </message>
    <message>
        <source>Choose it in Tavilo&apos;s Options.</source>
        <translation>Kies hem in de Opties van Tavilo.</translation>
    </message>
    <message>
        <source>Replace a set of the same name in FOLDER, when it is a whole set and nothing else: Space.bmp, 1.bmp to %1.bmp, and names files (names.txt, names.de.txt).</source>
        <translation>Vervangt een set met dezelfde naam in FOLDER als die compleet is en verder niets bevat: Space.bmp, 1.bmp tot en met %1.bmp en namenbestanden (names.txt, names.nl.txt).</translation>
    </message>
    <message>
        <source>Gives each face a partner picture, which the other tile of its pair shows: the first %1 pictures of FOLDER that can be read, in the same natural order, become 1b.bmp to %1b.bmp, named in names.txt after their file names (&quot;7b=Grandpa&quot;). Every face needs its partner: with fewer readable pictures in FOLDER nothing is written. FOLDER may be neither PICTURES_FOLDER nor the folder the set goes into.</source>
        <translation>Geeft elk plaatje een partnerplaatje, dat het andere kaartje van zijn paar laat zien: de eerste %1 leesbare plaatjes in FOLDER worden in dezelfde natuurlijke volgorde 1b.bmp tot en met %1b.bmp, in names.txt genoemd naar hun bestandsnaam (‘7b=Opa’). Elk plaatje heeft zijn partner nodig: met minder leesbare plaatjes in FOLDER wordt niets geschreven. FOLDER mag niet PICTURES_FOLDER zijn en ook niet de map waar de set komt.</translation>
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
    <message>
        <source>The picture set &quot;%1&quot; cannot be opened: %2</source>
        <translation>De plaatjesset ‘%1’ kan niet worden geopend: %2</translation>
    </message>
</context>
<context>
    <name>OwnSets</name>
    <message>
        <source>Tavilo comes with a set named &quot;%1&quot;, which Options would list instead of yours</source>
        <translation>Tavilo heeft zelf een set ‘%1’, die Opties in plaats van de jouwe zou tonen</translation>
    </message>
    <message>
        <source>you have a set named &quot;%1&quot; already</source>
        <translation>je hebt al een set ‘%1’</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan het bestand ‘%1’ niet openen. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Kan het bestand ‘%1’ niet lezen. %2</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <translation>Speler %1</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>%1 wint!</translation>
    </message>
    <message>
        <source>A draw: %1 share the highest score!</source>
        <translation>Gelijkspel: %1 hebben de hoogste score!</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1: %2 punten</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Geen gewoon bestand</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation>Het bestand is groter dan %1 bytes</translation>
    </message>
</context>
<context>
    <name>SetMaker</name>
    <message>
        <source>the picture is %1 x %2 pixels, too large to read (a %3 picture may have at most %4 pixels a side and %5 million in all)</source>
        <translation>de afbeelding is %1 x %2 pixels, te groot om te lezen (een %3-afbeelding mag hoogstens %4 pixels per zijde en %5 miljoen in totaal hebben)</translation>
    </message>
    <message>
        <source>progressive JPEG</source>
        <translation>progressieve JPEG</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels in %3 scans, too many to read (a JPEG of this size may have at most %4 scans)</source>
        <translation>de afbeelding is %1 x %2 pixels in %3 scans, te veel om te lezen (een JPEG van dit formaat mag hoogstens %4 scans hebben)</translation>
    </message>
    <message>
        <source>not a picture in a format this program reads</source>
        <translation>geen afbeelding in een formaat dat dit programma leest</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short (%1)</source>
        <translation>de afbeelding is beschadigd of onvolledig (%1)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>geen afbeelding</translation>
    </message>
    <message>
        <source>a set needs a name</source>
        <translation>een set heeft een naam nodig</translation>
    </message>
    <message>
        <source>a name beginning with &quot;.&quot; is hidden from the game&apos;s list of sets</source>
        <translation>een naam die met ‘.’ begint, komt niet voor in de lijst met sets van het spel</translation>
    </message>
    <message>
        <source>a folder name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>een mapnaam mag geen ‘/’ of ‘\’ bevatten</translation>
    </message>
    <message>
        <source>a folder name cannot hold control characters</source>
        <translation>een mapnaam mag geen stuurtekens bevatten</translation>
    </message>
    <message>
        <source>a set&apos;s name cannot hold characters that change the direction of writing; letters of any script are welcome</source>
        <translation>de naam van een set mag geen tekens bevatten die de schrijfrichting veranderen; letters van elk schrift zijn welkom</translation>
    </message>
    <message>
        <source>a set&apos;s name needs a visible character, or Options shows an empty entry</source>
        <translation>de naam van een set heeft een zichtbaar teken nodig, anders toont Opties een lege regel</translation>
    </message>
    <message>
        <source>the name is %1 bytes long; a folder name holds at most %2</source>
        <translation>de naam is %1 bytes lang; een mapnaam bevat hoogstens %2</translation>
    </message>
    <message>
        <source>%1 is no set folder; it is left as it is</source>
        <translation>%1 is geen map van een set; hij blijft zoals hij is</translation>
    </message>
    <message>
        <source>%1 holds the photos the set is made of; it is left as it is</source>
        <translation>%1 bevat de foto’s waar de set van wordt gemaakt; hij blijft zoals hij is</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is</source>
        <translation>kan %1 niet lezen; hij blijft zoals hij is</translation>
    </message>
    <message>
        <source>%1 holds %2, which no picture set of this program holds; only a set it made is replaced, and this folder is left as it is</source>
        <translation>%1 bevat %2, wat geen plaatjesset van dit programma bevat; alleen een set die het zelf maakte wordt vervangen, en deze map blijft zoals hij is</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>er is geen map %1</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 is geen map</translation>
    </message>
    <message>
        <source>cannot read the folder %1</source>
        <translation>kan de map %1 niet lezen</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>an SVG drawing is not read, as it may bring in other files</source>
        <translation>een SVG-tekening wordt niet gelezen, want die kan andere bestanden binnenhalen</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>de afbeelding is onvolledig</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>een set kan niet ‘%1’ heten: %2</translation>
    </message>
    <message>
        <source>a set needs %1 faces</source>
        <translation>een set heeft %1 plaatjes nodig</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>kan de map %1 niet aanmaken</translation>
    </message>
    <message>
        <source>a set named &quot;%1&quot; is already in %2</source>
        <translation>er staat al een set ‘%1’ in %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1</source>
        <translation>kan niet in de map %1 schrijven</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestopt</translation>
    </message>
    <message>
        <source>cannot replace the set %1</source>
        <translation>kan de set %1 niet vervangen</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1</source>
        <translation>kan de set niet als %1 neerzetten</translation>
    </message>
    <message>
        <source>%1 lacks %2, which every picture set holds; only a whole set is replaced, and this folder is left as it is</source>
        <translation>%1 mist %2, wat elke plaatjesset bevat; alleen een complete set wordt vervangen, en deze map blijft zoals hij is</translation>
    </message>
    <message>
        <source>%1 belongs to another user; it is left as it is</source>
        <translation>%1 is van een andere gebruiker; hij blijft zoals hij is</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>kan de map %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1: %2</source>
        <translation>kan niet in de map %1 schrijven: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was to be written, was moved or replaced by someone else</source>
        <translation>de map %1, waarin de set geschreven zou worden, is door iemand anders verplaatst of vervangen</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was written, was moved or replaced by someone else</source>
        <translation>de map %1, waarin de set is geschreven, is door iemand anders verplaatst of vervangen</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1: %2</source>
        <translation>kan de set niet als %1 neerzetten: %2</translation>
    </message>
    <message>
        <source>the set %1 was moved or replaced by someone else; it is left as it is</source>
        <translation>de set %1 is door iemand anders verplaatst of vervangen; hij blijft zoals hij is</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed (%2) and stays in %3</source>
        <translation>de set is neergezet als %1, maar de oude set kon niet worden verwijderd (%2) en staat nog in %3</translation>
    </message>
    <message>
        <source>cannot remove the set %1 to replace it: %2; it is left as it is</source>
        <translation>kan de set %1 niet verwijderen om hem te vervangen: %2; hij blijft zoals hij is</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed and stays in %2</source>
        <translation>de set is neergezet als %1, maar de oude set kon niet worden verwijderd en staat nog in %2</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>de naam is geen geldige UTF-8, dus het kan niet op naam worden geopend; hernoem het om het te gebruiken</translation>
    </message>
    <message>
        <source>%1 of the %2 pictures needed: the folder holds no more pictures.</source>
        <translation>%1 van de %2 benodigde afbeeldingen: de map bevat geen andere afbeeldingen.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %2 pictures needed: these %n files could not be read:</source>
        <translation>
            <numerusform>%1 van de %2 benodigde afbeeldingen: dit %n bestand kon niet worden gelezen:</numerusform>
            <numerusform>%1 van de %2 benodigde afbeeldingen: deze %n bestanden konden niet worden gelezen:</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot use %1 as the back: %2</source>
        <translation>kan %1 niet als achterkant gebruiken: %2</translation>
    </message>
    <message>
        <source>the folder of partner pictures %1 may be neither the folder of photos nor the folder the set goes into</source>
        <translation>de map met partnerplaatjes %1 mag niet de map met de foto’s zijn en ook niet de map waar de set komt</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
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
    <name>TBoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>36 tiles in six rows of six. The arrow keys move between the tiles, Space or Enter turns one up; F4 shows where a partner lies.</source>
        <translation>36 kaartjes in zes rijen van zes. Met de pijltjestoetsen ga je van kaartje naar kaartje, spatie of Enter draait er een om; F4 laat zien waar een partner ligt.</translation>
    </message>
    <message>
        <source>Tile %1, empty</source>
        <translation>Kaartje %1, leeg</translation>
    </message>
    <message>
        <source>Tile %1, face down</source>
        <translation>Kaartje %1, omgekeerd</translation>
    </message>
    <message>
        <source>Tile %1, %2, matched</source>
        <translation>Kaartje %1, %2, gevonden</translation>
    </message>
    <message>
        <source>Tile %1, %2</source>
        <translation>Kaartje %1, %2</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rij %1, kolom %2</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>Punten: %1</translation>
    </message>
    <message>
        <source>Hint: tile %1</source>
        <translation>Hint: kaartje %1</translation>
    </message>
    <message>
        <source>Hint: tiles %1 and %2</source>
        <translation>Hint: kaartjes %1 en %2</translation>
    </message>
    <message>
        <source>New game, Points %1</source>
        <translation>Nieuw spel, punten: %1</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. Points %3</source>
        <translation>Kaartje %1, %2, een paar! Punten: %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. Points %3</source>
        <translation>Kaartje %1, %2, geen paar. Punten: %3</translation>
    </message>
    <message>
        <source>The hint cost %1 points. Points %2</source>
        <translation>De hint kostte %1 punten. Punten: %2</translation>
    </message>
    <message>
        <source>All pairs found. Your final score: %1 points.</source>
        <translation>Alle paren gevonden! Je eindscore: %1.</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. %3, points %4</source>
        <translation>Kaartje %1, %2, een paar! %3, punten: %4</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. %3, points %4</source>
        <translation>Kaartje %1, %2, geen paar. %3, punten: %4</translation>
    </message>
    <message>
        <source>The hint cost %1 points. %2, points %3</source>
        <translation>De hint kostte %1 punten. %2, punten: %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 points</source>
        <translation>%1 is aan de beurt, %2 punten</translation>
    </message>
    <message>
        <source>All pairs found. %1 wins with %2 points.</source>
        <translation>Alle paren gevonden! %1 wint met %2 punten.</translation>
    </message>
    <message>
        <source>All pairs found. A draw: %1 share the highest score, %2 points.</source>
        <translation>Alle paren gevonden! Gelijkspel: %1 hebben de hoogste score, %2 punten.</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 punten</translation>
    </message>
    <message>
        <source>New game, Points %1. The frame is on tile %2</source>
        <translation>Nieuw spel, punten: %1. Het kader staat op kaartje %2</translation>
    </message>
    <message>
        <source>Edge of the board, tile %1</source>
        <translation>Rand van het speelbord, kaartje %1</translation>
    </message>
    <message>
        <source>the word %1</source>
        <translation>het woord %1</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>plaatje van %1</translation>
    </message>
</context>
<context>
    <name>TLeadersWaitNotice</name>
    <message>
        <source>Waiting for another Tavilo game that is using the leaders table...</source>
        <translation>Wachten op een ander Tavilo-spel dat de topscores gebruikt…</translation>
    </message>
</context>
<context>
    <name>TLeadersWindow</name>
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
    <message>
        <source>Rank</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Enter, OK or a click anywhere closes the window.</source>
        <translation>Enter, OK of ergens klikken sluit het venster.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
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
    <message>
        <source>Players…</source>
        <translation>Spelers…</translation>
    </message>
    <message>
        <source>Pictures and words</source>
        <translation>Plaatjes en woorden</translation>
    </message>
    <message>
        <source>One tile of each pair shows its picture&apos;s name, to read.</source>
        <translation>Eén kaartje van elk paar toont de naam van zijn plaatje, om te lezen.</translation>
    </message>
    <message>
        <source>The picture set “%1” does not name all its pictures, so its pairs cannot be pictures and words.</source>
        <translation>De set ‘%1’ geeft niet al zijn plaatjes een naam, dus de paren kunnen geen plaatjes en woorden zijn.</translation>
    </message>
    <message>
        <source>Picture sets…</source>
        <translation>Plaatjessets…</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>Input your name</source>
        <translation>Typ je naam</translation>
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
</context>
<context>
    <name>TPictureSetsWindow</name>
    <message>
        <source>Choose a folder of photos</source>
        <translation>Kies een map met foto’s</translation>
    </message>
    <message>
        <source>Give the tiles a back of your own picture? With No, a back is drawn for the set.</source>
        <translation>Wil je de kaartjes een achterkant van een eigen plaatje geven? Bij Nee wordt er een achterkant voor de set getekend.</translation>
    </message>
    <message>
        <source>Back of the tiles</source>
        <translation>Achterkant van de kaartjes</translation>
    </message>
    <message>
        <source>Choose a picture for the back</source>
        <translation>Kies een plaatje voor de achterkant</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Plaatjessets</translation>
    </message>
    <message>
        <source>Your picture sets:</source>
        <translation>Jouw plaatjessets:</translation>
    </message>
    <message>
        <source>New from a folder…</source>
        <translation>Nieuw uit een map…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Hernoemen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Your picture sets</source>
        <translation>Jouw plaatjessets</translation>
    </message>
    <message>
        <source>Progress of the new set</source>
        <translation>Voortgang van de nieuwe set</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>Nieuwe plaatjesset</translation>
    </message>
    <message>
        <source>Name of the new set:</source>
        <translation>Naam van de nieuwe set:</translation>
    </message>
    <message>
        <source>Cannot name a set &quot;%1&quot;: %2</source>
        <translation>Een set kan niet ‘%1’ heten: %2</translation>
    </message>
    <message>
        <source>Reading the photos of %1…</source>
        <translation>Foto’s uit %1 lezen…</translation>
    </message>
    <message>
        <source>Read photo %1 of %2: %3</source>
        <translation>Foto %1 van %2 gelezen: %3</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 overgeslagen: %2</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Set schrijven: %1 van %2 bestanden</translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot;. Choose it in Options.</source>
        <translation>De set ‘%1’ is klaar. Kies hem in Opties.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Gestopt; er is niets geschreven.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Er is niets geschreven: %1</translation>
    </message>
    <message>
        <source>Rename picture set</source>
        <translation>Plaatjesset hernoemen</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>Nieuwe naam voor ‘%1’:</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;; it is left as it is.</source>
        <translation>‘%1’ kan niet worden hernoemd naar ‘%2’; hij blijft zoals hij is.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>‘%1’ heet nu ‘%2’.</translation>
    </message>
    <message>
        <source>Move the picture set &quot;%1&quot; to the trash? You can bring it back from there.</source>
        <translation>De plaatjesset ‘%1’ naar de prullenbak verplaatsen? Daar kun je hem terughalen.</translation>
    </message>
    <message>
        <source>Remove picture set</source>
        <translation>Plaatjesset verwijderen</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash; it is left as it is.</source>
        <translation>‘%1’ kan niet naar de prullenbak worden verplaatst; hij blijft zoals hij is.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the trash.</source>
        <translation>‘%1’ staat in de prullenbak.</translation>
    </message>
    <message>
        <source>Give each picture a partner from a second folder of photos, for the other tile of its pair? With No, both tiles of a pair show the same picture.</source>
        <translation>Wil je elk plaatje een partner geven uit een tweede map met foto’s, voor het andere kaartje van zijn paar? Bij Nee laten beide kaartjes van een paar hetzelfde plaatje zien.</translation>
    </message>
    <message>
        <source>Partner pictures</source>
        <translation>Partnerplaatjes</translation>
    </message>
    <message>
        <source>Choose the folder of partner pictures</source>
        <translation>Kies de map met partnerplaatjes</translation>
    </message>
</context>
<context>
    <name>TPlayersWindow</name>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>One player plays alone; two to four take turns.</source>
        <translation>Eén speler speelt alleen; twee tot vier spelen om de beurt.</translation>
    </message>
    <message>
        <source>&amp;Number of players:</source>
        <translation>&amp;Aantal spelers:</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>Speler &amp;%1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TScoreboard</name>
    <message>
        <source>%1 %2 points</source>
        <translation>%1: %2 punten</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
</context>
<context>
    <name>TileClick</name>
    <message>
        <source>Congratulations!!!</source>
        <translation>Gefeliciteerd!!!</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>A memory game of pairs: turn up two tiles at a time; a pair stays up and earns 100 points, a mismatch costs 10 and turns back.</source>
        <translation>Een memoryspel: draai steeds twee kaartjes om; een paar blijft liggen en levert 100 punten op, twee verschillende kosten 10 en worden weer omgedraaid.</translation>
    </message>
    <message>
        <source>The points of the game in progress</source>
        <translation>De punten van het lopende spel</translation>
    </message>
    <message>
        <source>Leaders</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>The ten best results</source>
        <translation>De tien beste resultaten</translation>
    </message>
    <message>
        <source>Rank, name and points</source>
        <translation>Plaats, naam en punten</translation>
    </message>
    <message>
        <source>Empties the table once you confirm</source>
        <translation>Maakt de lijst leeg als je het bevestigt</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Sluit het venster</translation>
    </message>
    <message>
        <source>Your result reaches the ten best: type your name and press Enter.</source>
        <translation>Je resultaat hoort bij de tien beste: typ je naam en druk op Enter.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>Up to 10 characters; Enter enters the result in the table</source>
        <translation>Tot 10 tekens; Enter zet het resultaat in de lijst</translation>
    </message>
    <message>
        <source>The picture set and how long a mismatched pair stays face up. A change starts a new game when the window closes.</source>
        <translation>De plaatjesset en hoe lang twee verschillende kaartjes open blijven liggen. Een wijziging start een nieuw spel als het venster sluit.</translation>
    </message>
    <message>
        <source>Picture set: the pictures on the tiles</source>
        <translation>Plaatjesset: de plaatjes op de kaartjes</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Plaatjessets</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>The set&apos;s pictures, one after another</source>
        <translation>De plaatjes van de set, één voor één</translation>
    </message>
    <message>
        <source>Delay in milliseconds</source>
        <translation>Pauze in milliseconden</translation>
    </message>
    <message>
        <source>How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50</source>
        <translation>Hoe lang twee verschillende kaartjes open blijven, 0 tot 2000 ms in stappen van 50</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>De pauze</translation>
    </message>
    <message>
        <source>The program&apos;s name, version and maker</source>
        <translation>Naam, versie en maker van het programma</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Over Tavilo</translation>
    </message>
    <message>
        <source>Tavilo&apos;s icon, a blue flower</source>
        <translation>Het pictogram van Tavilo, een blauwe bloem</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>Schrijft een e-mail aan de maker</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A picture set&apos;s name, its place in the list and the number of sets: &quot;Birds, 2 of 5&quot;</extracomment>
        <translation>%1, %2 van %3</translation>
    </message>
</context>
</TS>
