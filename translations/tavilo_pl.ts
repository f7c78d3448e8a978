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
    <name>LeadersFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Nie można zapisać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>A link to a file that is not the player&apos;s own</source>
        <translation>Dowiązanie do pliku, który nie należy do gracza</translation>
    </message>
    <message>
        <source>A link that is not the player&apos;s own</source>
        <translation>Dowiązanie, które nie należy do gracza</translation>
    </message>
</context>
<context>
    <name>MakeSet</name>
    <message>
        <source>Turns a folder of photos into a picture set for Tavilo, the memory game of pairs.</source>
        <translation>Zamienia folder ze zdjęciami w zestaw obrazków do Tavilo, gry pamięciowej.</translation>
    </message>
    <message>
        <source>It takes the first %1 pictures in PICTURES_FOLDER that it can read, in the natural order of their file names (2 before 10), turned upright as their EXIF orientation says. It reads these formats here: %2.</source>
        <translation>Bierze pierwsze %1 czytelnych obrazów z PICTURES_FOLDER, w naturalnej kolejności nazw plików (2 przed 10), obróconych zgodnie z ich orientacją EXIF. Tutaj czyta te formaty: %2.</translation>
    </message>
    <message>
        <source>Each picture is cropped to its centred square and scaled smoothly to %1 x %1 pixels. The set is written as the folder NAME holding 1.bmp to %2.bmp (24-bit BMP), the back of the tiles as Space.bmp, and names.txt, which names each face after its photo&apos;s file name without the extension (&quot;7=Grandma&quot;), for screen readers.</source>
        <translation>Każdy obraz jest przycinany do środkowego kwadratu i płynnie skalowany do %1 x %1 pikseli. Zestaw jest zapisywany jako folder NAME z plikami od 1.bmp do %2.bmp (24-bitowy BMP), rewersem kafelków jako Space.bmp oraz plikiem names.txt, który dla czytników ekranu nazywa każdy obrazek nazwą pliku jego zdjęcia bez rozszerzenia („7=Babcia”).</translation>
    </message>
    <message>
        <source>Folders and hidden files in PICTURES_FOLDER are passed over. A file that is no readable picture is named on standard error, with the reason, and skipped: so are FIFOs and devices, SVG drawings, and pictures larger than %1 pixels a side or %2 million in all. With fewer than %3 readable pictures nothing is written.</source>
        <translation>Foldery i ukryte pliki w PICTURES_FOLDER są pomijane. Plik, który nie jest czytelnym obrazem, jest wymieniany na standardowym wyjściu błędów wraz z powodem i pomijany; podobnie kolejki FIFO i urządzenia, rysunki SVG oraz obrazy większe niż %1 pikseli na bok lub %2 mln w sumie. Przy mniej niż %3 czytelnych obrazach nic nie jest zapisywane.</translation>
    </message>
    <message>
        <source>The set is written to a hidden folder first and renamed into place once it is complete, so a failure, or Ctrl+C, leaves nothing behind. An existing set is never overwritten without --replace, and --replace replaces only a folder that holds nothing but a set&apos;s files, never the folder of the photos.</source>
        <translation>Zestaw jest najpierw zapisywany w ukrytym folderze i przemianowywany dopiero, gdy jest kompletny, więc błąd lub Ctrl+C niczego nie zostawia. Istniejący zestaw nigdy nie jest nadpisywany bez --replace, a --replace zastępuje tylko folder zawierający wyłącznie pliki zestawu, nigdy folder ze zdjęciami.</translation>
    </message>
    <message>
        <source>Tavilo lists your sets in Options, after the sets that come with the game; a set named like one of those is not listed.</source>
        <translation>Tavilo pokazuje twoje zestawy w Opcjach, po zestawach dołączonych do gry; zestaw nazwany tak jak któryś z nich nie jest pokazywany.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the set was written, 1 when nothing was written, 2 when the command line is wrong, 130 when stopped.</source>
        <translation>Kod wyjścia: 0, gdy zestaw został zapisany, 1, gdy nic nie zapisano, 2, gdy wiersz poleceń jest błędny, 130 po przerwaniu.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Użycie:</translation>
    </message>
    <message>
        <source>Try &apos;tavilo-makeset --help&apos; for more information.</source>
        <translation>Więcej informacji: „tavilo-makeset --help”.</translation>
    </message>
    <message>
        <source>The set&apos;s name as Options lists it; by default the name of PICTURES_FOLDER. It may not begin with &quot;.&quot;, hold &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 bytes.</source>
        <translation>Nazwa zestawu wyświetlana w Opcjach; domyślnie nazwa PICTURES_FOLDER. Nie może zaczynać się od „.”, zawierać „/”, „\” ani znaków sterujących, ani mieć więcej niż %1 bajtów.</translation>
    </message>
    <message>
        <source>The back of the tiles, made from PICTURE as the faces are. Without it a back is drawn in the style of the game&apos;s own sets.</source>
        <translation>Rewers kafelków, zrobiony z PICTURE tak jak obrazki. Bez niego rysowany jest rewers w stylu zestawów z gry.</translation>
    </message>
    <message>
        <source>Where the set goes, as FOLDER/NAME; made if missing. By default your own sets, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx when XDG_DATA_HOME is unset), here %1.</source>
        <translation>Gdzie trafia zestaw, jako FOLDER/NAME; tworzony, jeśli go brak. Domyślnie twoje zestawy, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx bez XDG_DATA_HOME), tutaj %1.</translation>
    </message>
    <message>
        <source>The folder of photos.</source>
        <translation>Folder ze zdjęciami.</translation>
    </message>
    <message>
        <source>which folder of pictures? Name it last.</source>
        <translation>który folder z obrazami? Podaj go na końcu.</translation>
    </message>
    <message numerus="yes">
        <source>one folder of pictures at a time, not %n: %1</source>
        <translation>
            <numerusform>tylko jeden folder z obrazami naraz, nie %n: %1</numerusform>
            <numerusform>tylko jeden folder z obrazami naraz, nie %n: %1</numerusform>
            <numerusform>tylko jeden folder z obrazami naraz, nie %n: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>zestaw nie może się nazywać „%1”: %2</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2 (the name is the folder&apos;s; choose another with --name)</source>
        <translation>zestaw nie może się nazywać „%1”: %2 (to nazwa folderu; wybierz inną przez --name)</translation>
    </message>
    <message>
        <source>there is a set &quot;%1&quot; in %2 already; --replace replaces it</source>
        <translation>w %2 jest już zestaw „%1”; --replace go zastąpi</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; nic nie zapisano</translation>
    </message>
    <message>
        <source>skipped %1: its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>pominięto %1: nazwa nie jest poprawnym UTF-8, więc nie da się go otworzyć po nazwie; zmień nazwę, aby go użyć</translation>
    </message>
    <message>
        <source>stopped; nothing was written</source>
        <translation>przerwano; nic nie zapisano</translation>
    </message>
    <message>
        <source>[%1/%2] Reading %3</source>
        <translation>[%1/%2] Czytanie %3</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>pominięto %1: %2</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels; it will look blurred</source>
        <translation>%1 ma tylko %2 x %3 pikseli; będzie wyglądać na rozmyty</translation>
    </message>
    <message numerus="yes">
        <source>found %n readable picture(s) in %1, but a set needs %2; nothing was written</source>
        <translation>
            <numerusform>w %1 jest %n czytelny obraz, a zestaw potrzebuje %2; nic nie zapisano</numerusform>
            <numerusform>w %1 są %n czytelne obrazy, a zestaw potrzebuje %2; nic nie zapisano</numerusform>
            <numerusform>w %1 jest %n czytelnych obrazów, a zestaw potrzebuje %2; nic nie zapisano</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Zapisywanie zestawu: %1 z %2 plików</translation>
    </message>
    <message numerus="yes">
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further file(s) were not used.</source>
        <translation>
            <numerusform>Utworzono zestaw „%1” w %2 z %3 obrazów; %n pozostały plik nie został użyty.</numerusform>
            <numerusform>Utworzono zestaw „%1” w %2 z %3 obrazów; %n pozostałe pliki nie zostały użyte.</numerusform>
            <numerusform>Utworzono zestaw „%1” w %2 z %3 obrazów; %n pozostałych plików nie użyto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures.</source>
        <translation>Utworzono zestaw „%1” w %2 z %3 obrazów.</translation>
    </message>
    <message>
        <source>note: Tavilo comes with a set named &quot;%1&quot;, which Options lists instead of yours; --name gives yours another name.</source>
        <translation>uwaga: Tavilo ma własny zestaw o nazwie „%1”, który Opcje pokazują zamiast twojego; --name nada twojemu inną nazwę.</translation>
    </message>
    <message>
        <source>Choose it in Tavilo&apos;s Options.</source>
        <translation>Wybierz go w Opcjach Tavilo.</translation>
    </message>
    <message>
        <source>Replace a set of the same name in FOLDER, when it is a whole set and nothing else: Space.bmp, 1.bmp to %1.bmp, and names files (names.txt, names.de.txt).</source>
        <translation>Zastępuje zestaw o tej samej nazwie w FOLDER, jeśli jest kompletny i nie zawiera niczego więcej: Space.bmp, pliki od 1.bmp do %1.bmp i pliki nazw (names.txt, names.pl.txt).</translation>
    </message>
    <message>
        <source>Gives each face a partner picture, which the other tile of its pair shows: the first %1 pictures of FOLDER that can be read, in the same natural order, become 1b.bmp to %1b.bmp, named in names.txt after their file names (&quot;7b=Grandpa&quot;). Every face needs its partner: with fewer readable pictures in FOLDER nothing is written. FOLDER may be neither PICTURES_FOLDER nor the folder the set goes into.</source>
        <translation>Dobiera każdemu obrazkowi obrazek do pary, pokazywany na drugim kafelku pary: pierwszych %1 czytelnych obrazków z FOLDER staje się w tej samej naturalnej kolejności plikami 1b.bmp do %1b.bmp, nazwanymi w names.txt według nazw ich plików („7b=Dziadek”). Każdy obrazek potrzebuje swojej pary: gdy czytelnych obrazków w FOLDER jest mniej, nic nie jest zapisywane. FOLDER nie może być ani PICTURES_FOLDER, ani folderem, do którego trafia zestaw.</translation>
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
    <message>
        <source>The picture set &quot;%1&quot; cannot be opened: %2</source>
        <translation>Nie można otworzyć zestawu obrazków „%1”: %2</translation>
    </message>
</context>
<context>
    <name>OwnSets</name>
    <message>
        <source>Tavilo comes with a set named &quot;%1&quot;, which Options would list instead of yours</source>
        <translation>Tavilo ma własny zestaw o nazwie „%1”, który Opcje pokazałyby zamiast twojego</translation>
    </message>
    <message>
        <source>you have a set named &quot;%1&quot; already</source>
        <translation>masz już zestaw o nazwie „%1”</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Nie można odczytać pliku „%1”. %2</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <translation>Gracz %1</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>Wygrywa %1!</translation>
    </message>
    <message>
        <source>A draw: %1 share the highest score!</source>
        <translation>Remis: %1 mają najwyższy wynik!</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1: %2 punktów</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation>Plik ma więcej niż %1 bajtów</translation>
    </message>
</context>
<context>
    <name>SetMaker</name>
    <message>
        <source>the picture is %1 x %2 pixels, too large to read (a %3 picture may have at most %4 pixels a side and %5 million in all)</source>
        <translation>obraz ma %1 x %2 pikseli, jest za duży do odczytu (obraz w formacie %3 może mieć najwyżej %4 pikseli na bok i %5 mln w sumie)</translation>
    </message>
    <message>
        <source>progressive JPEG</source>
        <translation>JPEG progresywny</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels in %3 scans, too many to read (a JPEG of this size may have at most %4 scans)</source>
        <translation>obraz ma %1 x %2 pikseli w %3 skanach, za dużo, by go odczytać (JPEG tej wielkości może mieć najwyżej %4 skanów)</translation>
    </message>
    <message>
        <source>not a picture in a format this program reads</source>
        <translation>to nie jest obraz w formacie, który ten program czyta</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short (%1)</source>
        <translation>obraz jest uszkodzony lub ucięty (%1)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>brak obrazu</translation>
    </message>
    <message>
        <source>a set needs a name</source>
        <translation>zestaw potrzebuje nazwy</translation>
    </message>
    <message>
        <source>a name beginning with &quot;.&quot; is hidden from the game&apos;s list of sets</source>
        <translation>nazwa zaczynająca się od „.” jest ukryta na liście zestawów gry</translation>
    </message>
    <message>
        <source>a folder name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>nazwa folderu nie może zawierać „/” ani „\”</translation>
    </message>
    <message>
        <source>a folder name cannot hold control characters</source>
        <translation>nazwa folderu nie może zawierać znaków sterujących</translation>
    </message>
    <message>
        <source>a set&apos;s name cannot hold characters that change the direction of writing; letters of any script are welcome</source>
        <translation>nazwa zestawu nie może zawierać znaków zmieniających kierunek pisma; litery dowolnego pisma są mile widziane</translation>
    </message>
    <message>
        <source>a set&apos;s name needs a visible character, or Options shows an empty entry</source>
        <translation>nazwa zestawu musi zawierać widoczny znak, inaczej Opcje pokażą pustą pozycję</translation>
    </message>
    <message>
        <source>the name is %1 bytes long; a folder name holds at most %2</source>
        <translation>nazwa ma %1 bajtów; nazwa folderu może mieć najwyżej %2</translation>
    </message>
    <message>
        <source>%1 is no set folder; it is left as it is</source>
        <translation>%1 nie jest folderem zestawu; zostaje bez zmian</translation>
    </message>
    <message>
        <source>%1 holds the photos the set is made of; it is left as it is</source>
        <translation>%1 zawiera zdjęcia, z których powstaje zestaw; zostaje bez zmian</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is</source>
        <translation>nie można odczytać %1; zostaje bez zmian</translation>
    </message>
    <message>
        <source>%1 holds %2, which no picture set of this program holds; only a set it made is replaced, and this folder is left as it is</source>
        <translation>%1 zawiera %2, czego nie ma żaden zestaw obrazków tego programu; zastępowany jest tylko zestaw przez niego utworzony, a ten folder zostaje bez zmian</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>nie ma folderu %1</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 nie jest folderem</translation>
    </message>
    <message>
        <source>cannot read the folder %1</source>
        <translation>nie można odczytać folderu %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>nie można otworzyć: %1</translation>
    </message>
    <message>
        <source>an SVG drawing is not read, as it may bring in other files</source>
        <translation>rysunek SVG nie jest czytany, bo może wciągać inne pliki</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>obraz jest ucięty</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>zestaw nie może się nazywać „%1”: %2</translation>
    </message>
    <message>
        <source>a set needs %1 faces</source>
        <translation>zestaw potrzebuje %1 obrazków</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>a set named &quot;%1&quot; is already in %2</source>
        <translation>w %2 jest już zestaw o nazwie „%1”</translation>
    </message>
    <message>
        <source>cannot write into the folder %1</source>
        <translation>nie można zapisywać w folderze %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>przerwano</translation>
    </message>
    <message>
        <source>cannot replace the set %1</source>
        <translation>nie można zastąpić zestawu %1</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1</source>
        <translation>nie można umieścić zestawu jako %1</translation>
    </message>
    <message>
        <source>%1 lacks %2, which every picture set holds; only a whole set is replaced, and this folder is left as it is</source>
        <translation>w %1 brakuje %2, obecnego w każdym zestawie obrazków; zastępowany jest tylko kompletny zestaw, a ten folder zostaje bez zmian</translation>
    </message>
    <message>
        <source>%1 belongs to another user; it is left as it is</source>
        <translation>%1 należy do innego użytkownika; zostaje bez zmian</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>nie można utworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1: %2</source>
        <translation>nie można zapisywać w folderze %1: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was to be written, was moved or replaced by someone else</source>
        <translation>folder %1, w którym miał zostać zapisany zestaw, został przeniesiony lub zastąpiony przez kogoś innego</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was written, was moved or replaced by someone else</source>
        <translation>folder %1, w którym zapisano zestaw, został przeniesiony lub zastąpiony przez kogoś innego</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1: %2</source>
        <translation>nie można umieścić zestawu jako %1: %2</translation>
    </message>
    <message>
        <source>the set %1 was moved or replaced by someone else; it is left as it is</source>
        <translation>zestaw %1 został przeniesiony lub zastąpiony przez kogoś innego; zostaje bez zmian</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed (%2) and stays in %3</source>
        <translation>zestaw jest już umieszczony jako %1, ale nie udało się usunąć starego zestawu (%2), który zostaje w %3</translation>
    </message>
    <message>
        <source>cannot remove the set %1 to replace it: %2; it is left as it is</source>
        <translation>nie można usunąć zestawu %1, aby go zastąpić: %2; zostaje bez zmian</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed and stays in %2</source>
        <translation>zestaw jest już umieszczony jako %1, ale nie udało się usunąć starego zestawu, który zostaje w %2</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>nazwa nie jest poprawnym UTF-8, więc nie da się go otworzyć po nazwie; zmień nazwę, aby go użyć</translation>
    </message>
    <message>
        <source>%1 of the %2 pictures needed: the folder holds no more pictures.</source>
        <translation>%1 z %2 potrzebnych obrazów: w folderze nie ma więcej obrazów.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %2 pictures needed: these %n files could not be read:</source>
        <translation>
            <numerusform>%1 z %2 potrzebnych obrazów: nie udało się odczytać tego %n pliku:</numerusform>
            <numerusform>%1 z %2 potrzebnych obrazów: nie udało się odczytać tych %n plików:</numerusform>
            <numerusform>%1 z %2 potrzebnych obrazów: nie udało się odczytać tych %n plików:</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot use %1 as the back: %2</source>
        <translation>nie można użyć %1 jako rewersu: %2</translation>
    </message>
    <message>
        <source>the folder of partner pictures %1 may be neither the folder of photos nor the folder the set goes into</source>
        <translation>folder z obrazkami do pary %1 nie może być ani folderem ze zdjęciami, ani folderem, do którego trafia zestaw</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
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
    <name>TBoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>36 tiles in six rows of six. The arrow keys move between the tiles, Space or Enter turns one up; F4 shows where a partner lies.</source>
        <translation>36 kafelków w sześciu rzędach po sześć. Strzałkami przechodzisz między kafelkami, spacja lub Enter odkrywa jeden; F4 pokazuje, gdzie leży drugi kafelek z pary.</translation>
    </message>
    <message>
        <source>Tile %1, empty</source>
        <translation>Kafelek %1, pusty</translation>
    </message>
    <message>
        <source>Tile %1, face down</source>
        <translation>Kafelek %1, zakryty</translation>
    </message>
    <message>
        <source>Tile %1, %2, matched</source>
        <translation>Kafelek %1, %2, znaleziony</translation>
    </message>
    <message>
        <source>Tile %1, %2</source>
        <translation>Kafelek %1, %2</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rząd %1, kolumna %2</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>Punkty: %1</translation>
    </message>
    <message>
        <source>Hint: tile %1</source>
        <translation>Podpowiedź: kafelek %1</translation>
    </message>
    <message>
        <source>Hint: tiles %1 and %2</source>
        <translation>Podpowiedź: kafelki %1 i %2</translation>
    </message>
    <message>
        <source>New game, Points %1</source>
        <translation>Nowa gra, punkty: %1</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. Points %3</source>
        <translation>Kafelek %1, %2, para! Punkty: %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. Points %3</source>
        <translation>Kafelek %1, %2, to nie para. Punkty: %3</translation>
    </message>
    <message>
        <source>The hint cost %1 points. Points %2</source>
        <translation>Podpowiedź kosztowała %1 punktów. Punkty: %2</translation>
    </message>
    <message>
        <source>All pairs found. Your final score: %1 points.</source>
        <translation>Wszystkie pary znalezione! Twój wynik końcowy: %1.</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. %3, points %4</source>
        <translation>Kafelek %1, %2, para! %3, punkty: %4</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. %3, points %4</source>
        <translation>Kafelek %1, %2, to nie para. %3, punkty: %4</translation>
    </message>
    <message>
        <source>The hint cost %1 points. %2, points %3</source>
        <translation>Podpowiedź kosztowała %1 punktów. %2, punkty: %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 points</source>
        <translation>Teraz gra %1, punkty: %2</translation>
    </message>
    <message>
        <source>All pairs found. %1 wins with %2 points.</source>
        <translation>Wszystkie pary znalezione! Wygrywa %1 z wynikiem %2 punktów.</translation>
    </message>
    <message>
        <source>All pairs found. A draw: %1 share the highest score, %2 points.</source>
        <translation>Wszystkie pary znalezione! Remis: %1 mają po %2 punktów.</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 punktów</translation>
    </message>
    <message>
        <source>New game, Points %1. The frame is on tile %2</source>
        <translation>Nowa gra, punkty: %1. Ramka jest na kafelku %2</translation>
    </message>
    <message>
        <source>Edge of the board, tile %1</source>
        <translation>Krawędź planszy, kafelek %1</translation>
    </message>
    <message>
        <source>the word %1</source>
        <translation>słowo %1</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>obrazek: %1</translation>
    </message>
</context>
<context>
    <name>TLeadersWaitNotice</name>
    <message>
        <source>Waiting for another Tavilo game that is using the leaders table...</source>
        <translation>Oczekiwanie na inną grę Tavilo, która używa tabeli najlepszych wyników…</translation>
    </message>
</context>
<context>
    <name>TLeadersWindow</name>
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
        <translation>Na pewno wyczyścić tabelę najlepszych wyników?</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Enter, OK or a click anywhere closes the window.</source>
        <translation>Enter, OK albo kliknięcie w dowolnym miejscu zamyka okno.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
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
        <translation>Najlepsze wyniki</translation>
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
    <message>
        <source>Players…</source>
        <translation>Gracze…</translation>
    </message>
    <message>
        <source>Pictures and words</source>
        <translation>Obrazki i słowa</translation>
    </message>
    <message>
        <source>One tile of each pair shows its picture&apos;s name, to read.</source>
        <translation>Jeden kafelek z każdej pary pokazuje nazwę swojego obrazka do przeczytania.</translation>
    </message>
    <message>
        <source>The picture set “%1” does not name all its pictures, so its pairs cannot be pictures and words.</source>
        <translation>Zestaw „%1” nie ma nazw wszystkich obrazków, więc jego pary nie mogą być obrazkami i słowami.</translation>
    </message>
    <message>
        <source>Picture sets…</source>
        <translation>Zestawy obrazków…</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>Input your name</source>
        <translation>Wpisz swoje imię</translation>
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
</context>
<context>
    <name>TPictureSetsWindow</name>
    <message>
        <source>Choose a folder of photos</source>
        <translation>Wybierz folder ze zdjęciami</translation>
    </message>
    <message>
        <source>Give the tiles a back of your own picture? With No, a back is drawn for the set.</source>
        <translation>Użyć własnego obrazka na rewers kafelków? Jeśli wybierzesz „Nie”, rewers zostanie narysowany automatycznie.</translation>
    </message>
    <message>
        <source>Back of the tiles</source>
        <translation>Rewers kafelków</translation>
    </message>
    <message>
        <source>Choose a picture for the back</source>
        <translation>Wybierz obrazek na rewers</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Zestawy obrazków</translation>
    </message>
    <message>
        <source>Your picture sets:</source>
        <translation>Twoje zestawy obrazków:</translation>
    </message>
    <message>
        <source>New from a folder…</source>
        <translation>Nowy z folderu…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Zmień nazwę…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Your picture sets</source>
        <translation>Twoje zestawy obrazków</translation>
    </message>
    <message>
        <source>Progress of the new set</source>
        <translation>Postęp tworzenia zestawu</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>Nowy zestaw obrazków</translation>
    </message>
    <message>
        <source>Name of the new set:</source>
        <translation>Nazwa nowego zestawu:</translation>
    </message>
    <message>
        <source>Cannot name a set &quot;%1&quot;: %2</source>
        <translation>Zestaw nie może nazywać się „%1”: %2</translation>
    </message>
    <message>
        <source>Reading the photos of %1…</source>
        <translation>Odczytywanie zdjęć z %1…</translation>
    </message>
    <message>
        <source>Read photo %1 of %2: %3</source>
        <translation>Odczytano zdjęcie %1 z %2: %3</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>Pominięto %1: %2</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Zapisywanie zestawu: %1 z %2 plików</translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot;. Choose it in Options.</source>
        <translation>Zestaw „%1” jest gotowy. Wybierz go w Opcjach.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Zatrzymano; nic nie zapisano.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Nic nie zapisano: %1</translation>
    </message>
    <message>
        <source>Rename picture set</source>
        <translation>Zmień nazwę zestawu obrazków</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>Nowa nazwa dla „%1”:</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;; it is left as it is.</source>
        <translation>Nie można zmienić nazwy „%1” na „%2”; zostaje bez zmian.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>„%1” nazywa się teraz „%2”.</translation>
    </message>
    <message>
        <source>Move the picture set &quot;%1&quot; to the trash? You can bring it back from there.</source>
        <translation>Przenieść zestaw obrazków „%1” do kosza? Możesz go stamtąd przywrócić.</translation>
    </message>
    <message>
        <source>Remove picture set</source>
        <translation>Usuń zestaw obrazków</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash; it is left as it is.</source>
        <translation>Nie można przenieść „%1” do kosza; zostaje bez zmian.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the trash.</source>
        <translation>„%1” jest w koszu.</translation>
    </message>
    <message>
        <source>Give each picture a partner from a second folder of photos, for the other tile of its pair? With No, both tiles of a pair show the same picture.</source>
        <translation>Dobrać każdemu obrazkowi obrazek do pary z drugiego folderu ze zdjęciami, na drugi kafelek pary? Jeśli wybierzesz „Nie”, oba kafelki pary pokażą ten sam obrazek.</translation>
    </message>
    <message>
        <source>Partner pictures</source>
        <translation>Obrazki do pary</translation>
    </message>
    <message>
        <source>Choose the folder of partner pictures</source>
        <translation>Wybierz folder z obrazkami do pary</translation>
    </message>
</context>
<context>
    <name>TPlayersWindow</name>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>One player plays alone; two to four take turns.</source>
        <translation>Jeden gracz gra sam; od dwóch do czterech graczy gra na zmianę.</translation>
    </message>
    <message>
        <source>&amp;Number of players:</source>
        <translation>&amp;Liczba graczy:</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>Gracz &amp;%1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TScoreboard</name>
    <message>
        <source>%1 %2 points</source>
        <translation>%1: %2 punktów</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
</context>
<context>
    <name>TileClick</name>
    <message>
        <source>Congratulations!!!</source>
        <translation>Gratulacje!!!</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>A memory game of pairs: turn up two tiles at a time; a pair stays up and earns 100 points, a mismatch costs 10 and turns back.</source>
        <translation>Gra pamięciowa: odkrywaj po dwa kafelki; para zostaje odkryta i daje 100 punktów, dwa różne kosztują 10 i znów się zakrywają.</translation>
    </message>
    <message>
        <source>The points of the game in progress</source>
        <translation>Punkty bieżącej gry</translation>
    </message>
    <message>
        <source>Leaders</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>The ten best results</source>
        <translation>Dziesięć najlepszych wyników</translation>
    </message>
    <message>
        <source>Rank, name and points</source>
        <translation>Miejsce, imię i punkty</translation>
    </message>
    <message>
        <source>Empties the table once you confirm</source>
        <translation>Czyści tabelę po potwierdzeniu</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Zamyka okno</translation>
    </message>
    <message>
        <source>Your result reaches the ten best: type your name and press Enter.</source>
        <translation>Twój wynik jest w pierwszej dziesiątce: wpisz swoje imię i naciśnij Enter.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Up to 10 characters; Enter enters the result in the table</source>
        <translation>Do 10 znaków; Enter wpisuje wynik do tabeli</translation>
    </message>
    <message>
        <source>The picture set and how long a mismatched pair stays face up. A change starts a new game when the window closes.</source>
        <translation>Zestaw obrazków i czas, przez jaki dwa różne kafelki zostają odkryte. Zmiana rozpoczyna nową grę po zamknięciu okna.</translation>
    </message>
    <message>
        <source>Picture set: the pictures on the tiles</source>
        <translation>Zestaw obrazków: obrazki na kafelkach</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Zestawy obrazków</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>The set&apos;s pictures, one after another</source>
        <translation>Obrazki zestawu, jeden po drugim</translation>
    </message>
    <message>
        <source>Delay in milliseconds</source>
        <translation>Czas w milisekundach</translation>
    </message>
    <message>
        <source>How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50</source>
        <translation>Jak długo dwa różne kafelki zostają odkryte, od 0 do 2000 ms co 50</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>The program&apos;s name, version and maker</source>
        <translation>Nazwa, wersja i twórca programu</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>O Tavilo</translation>
    </message>
    <message>
        <source>Tavilo&apos;s icon, a blue flower</source>
        <translation>Ikona Tavilo, niebieski kwiat</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>Pisze e-mail do twórcy</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A picture set&apos;s name, its place in the list and the number of sets: &quot;Birds, 2 of 5&quot;</extracomment>
        <translation>%1, %2 z %3</translation>
    </message>
</context>
</TS>
