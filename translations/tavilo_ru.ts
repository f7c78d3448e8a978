<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>FaceNames</name>
    <message>
        <source>picture %1</source>
        <translation>картинка %1</translation>
    </message>
</context>
<context>
    <name>LeadersFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Не удаётся записать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message>
        <source>A link to a file that is not the player&apos;s own</source>
        <translation>Ссылка на файл, который не принадлежит игроку</translation>
    </message>
    <message>
        <source>A link that is not the player&apos;s own</source>
        <translation>Ссылка, которая не принадлежит игроку</translation>
    </message>
</context>
<context>
    <name>MakeSet</name>
    <message>
        <source>Turns a folder of photos into a picture set for Tavilo, the memory game of pairs.</source>
        <translation>Превращает папку с фотографиями в набор картинок для Tavilo, игры на память.</translation>
    </message>
    <message>
        <source>It takes the first %1 pictures in PICTURES_FOLDER that it can read, in the natural order of their file names (2 before 10), turned upright as their EXIF orientation says. It reads these formats here: %2.</source>
        <translation>Берёт первые %1 читаемых изображений из PICTURES_FOLDER в естественном порядке имён файлов (2 раньше 10), повёрнутых согласно их ориентации EXIF. Здесь читаются форматы: %2.</translation>
    </message>
    <message>
        <source>Each picture is cropped to its centred square and scaled smoothly to %1 x %1 pixels. The set is written as the folder NAME holding 1.bmp to %2.bmp (24-bit BMP), the back of the tiles as Space.bmp, and names.txt, which names each face after its photo&apos;s file name without the extension (&quot;7=Grandma&quot;), for screen readers.</source>
        <translation>Каждое изображение обрезается до центрального квадрата и плавно масштабируется до %1 x %1 пикселей. Набор записывается в папку NAME: файлы с 1.bmp по %2.bmp (24-битный BMP), рубашка карточек Space.bmp и names.txt, где для программ чтения с экрана каждая картинка названа по имени файла своей фотографии без расширения («7=Бабушка»).</translation>
    </message>
    <message>
        <source>Folders and hidden files in PICTURES_FOLDER are passed over. A file that is no readable picture is named on standard error, with the reason, and skipped: so are FIFOs and devices, SVG drawings, and pictures larger than %1 pixels a side or %2 million in all. With fewer than %3 readable pictures nothing is written.</source>
        <translation>Папки и скрытые файлы в PICTURES_FOLDER пропускаются. Файл, который не является читаемым изображением, выводится в стандартный поток ошибок с указанием причины и пропускается; так же и каналы FIFO и устройства, рисунки SVG и изображения больше %1 пикселей по стороне или %2 млн в сумме. Если читаемых изображений меньше %3, ничего не записывается.</translation>
    </message>
    <message>
        <source>The set is written to a hidden folder first and renamed into place once it is complete, so a failure, or Ctrl+C, leaves nothing behind. An existing set is never overwritten without --replace, and --replace replaces only a folder that holds nothing but a set&apos;s files, never the folder of the photos.</source>
        <translation>Набор сначала записывается в скрытую папку и переименовывается, только когда готов, так что сбой или Ctrl+C ничего не оставляют. Существующий набор никогда не перезаписывается без --replace, а --replace заменяет только папку, в которой нет ничего, кроме файлов набора, и никогда не трогает папку с фотографиями.</translation>
    </message>
    <message>
        <source>Tavilo lists your sets in Options, after the sets that come with the game; a set named like one of those is not listed.</source>
        <translation>Tavilo показывает твои наборы в настройках после наборов, которые идут с игрой; набор с таким же именем, как у одного из них, не показывается.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the set was written, 1 when nothing was written, 2 when the command line is wrong, 130 when stopped.</source>
        <translation>Код выхода: 0 — набор записан, 1 — ничего не записано, 2 — ошибка в командной строке, 130 — прервано.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Использование:</translation>
    </message>
    <message>
        <source>Try &apos;tavilo-makeset --help&apos; for more information.</source>
        <translation>Подробнее: «tavilo-makeset --help».</translation>
    </message>
    <message>
        <source>The set&apos;s name as Options lists it; by default the name of PICTURES_FOLDER. It may not begin with &quot;.&quot;, hold &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 bytes.</source>
        <translation>Имя набора, как его показывают настройки; по умолчанию имя PICTURES_FOLDER. Оно не может начинаться с «.», содержать «/», «\» и управляющие символы или быть длиннее %1 байт.</translation>
    </message>
    <message>
        <source>The back of the tiles, made from PICTURE as the faces are. Without it a back is drawn in the style of the game&apos;s own sets.</source>
        <translation>Рубашка карточек, сделанная из PICTURE так же, как картинки. Без неё рисуется рубашка в стиле наборов самой игры.</translation>
    </message>
    <message>
        <source>Where the set goes, as FOLDER/NAME; made if missing. By default your own sets, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx when XDG_DATA_HOME is unset), here %1.</source>
        <translation>Куда записать набор, как FOLDER/NAME; папка создаётся, если её нет. По умолчанию твои наборы, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx без XDG_DATA_HOME), здесь %1.</translation>
    </message>
    <message>
        <source>The folder of photos.</source>
        <translation>Папка с фотографиями.</translation>
    </message>
    <message>
        <source>which folder of pictures? Name it last.</source>
        <translation>какая папка с картинками? Укажи её последней.</translation>
    </message>
    <message numerus="yes">
        <source>one folder of pictures at a time, not %n: %1</source>
        <translation>
            <numerusform>только одна папка с картинками за раз, а не %n: %1</numerusform>
            <numerusform>только одна папка с картинками за раз, а не %n: %1</numerusform>
            <numerusform>только одна папка с картинками за раз, а не %n: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>набор нельзя назвать «%1»: %2</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2 (the name is the folder&apos;s; choose another with --name)</source>
        <translation>набор нельзя назвать «%1»: %2 (это имя папки; выбери другое через --name)</translation>
    </message>
    <message>
        <source>there is a set &quot;%1&quot; in %2 already; --replace replaces it</source>
        <translation>в %2 уже есть набор «%1»; --replace заменит его</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; ничего не записано</translation>
    </message>
    <message>
        <source>skipped %1: its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>пропущен %1: имя не является корректным UTF-8, поэтому файл нельзя открыть по имени; переименуй его, чтобы использовать</translation>
    </message>
    <message>
        <source>stopped; nothing was written</source>
        <translation>прервано; ничего не записано</translation>
    </message>
    <message>
        <source>[%1/%2] Reading %3</source>
        <translation>[%1/%2] Чтение %3</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>пропущен %1: %2</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels; it will look blurred</source>
        <translation>%1 всего %2 x %3 пикс.; картинка будет размытой</translation>
    </message>
    <message numerus="yes">
        <source>found %n readable picture(s) in %1, but a set needs %2; nothing was written</source>
        <translation>
            <numerusform>в %1 найдено %n читаемое изображение, а для набора нужно %2; ничего не записано</numerusform>
            <numerusform>в %1 найдено %n читаемых изображения, а для набора нужно %2; ничего не записано</numerusform>
            <numerusform>в %1 найдено %n читаемых изображений, а для набора нужно %2; ничего не записано</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Запись набора: файл %1 из %2</translation>
    </message>
    <message numerus="yes">
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further file(s) were not used.</source>
        <translation>
            <numerusform>Набор «%1» создан в %2 из %3 изображений; ещё %n файл не использован.</numerusform>
            <numerusform>Набор «%1» создан в %2 из %3 изображений; ещё %n файла не использованы.</numerusform>
            <numerusform>Набор «%1» создан в %2 из %3 изображений; ещё %n файлов не использованы.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures.</source>
        <translation>Набор «%1» создан в %2 из %3 изображений.</translation>
    </message>
    <message>
        <source>note: Tavilo comes with a set named &quot;%1&quot;, which Options lists instead of yours; --name gives yours another name.</source>
        <translation>примечание: в Tavilo уже есть набор «%1», и настройки покажут его вместо твоего; --name даст твоему другое имя.</translation>
    </message>
    <message>
        <source>Choose it in Tavilo&apos;s Options.</source>
        <translation>Выбери его в настройках Tavilo.</translation>
    </message>
    <message>
        <source>Replace a set of the same name in FOLDER, when it is a whole set and nothing else: Space.bmp, 1.bmp to %1.bmp, and names files (names.txt, names.de.txt).</source>
        <translation>Заменяет набор с тем же именем в FOLDER, если в папке полный набор и больше ничего: Space.bmp, файлы с 1.bmp по %1.bmp и файлы с именами (names.txt, names.ru.txt).</translation>
    </message>
    <message>
        <source>Gives each face a partner picture, which the other tile of its pair shows: the first %1 pictures of FOLDER that can be read, in the same natural order, become 1b.bmp to %1b.bmp, named in names.txt after their file names (&quot;7b=Grandpa&quot;). Every face needs its partner: with fewer readable pictures in FOLDER nothing is written. FOLDER may be neither PICTURES_FOLDER nor the folder the set goes into.</source>
        <translation>Даёт каждой картинке парную, которую показывает вторая карточка её пары: первые %1 читаемых картинок из FOLDER в том же естественном порядке становятся файлами с 1b.bmp по %1b.bmp и получают в names.txt имена по именам своих файлов («7b=Дедушка»). Каждой картинке нужна своя парная: если читаемых картинок в FOLDER меньше, ничего не записывается. FOLDER не может быть ни PICTURES_FOLDER, ни папкой, куда записывается набор.</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Please reinstall Tavilo</source>
        <translation>Переустанови Tavilo</translation>
    </message>
    <message>
        <source>Tavilo: Error!</source>
        <translation>Tavilo: ошибка!</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>ERROR</source>
        <translation>СБОЙ</translation>
    </message>
    <message>
        <source>The picture set &quot;%1&quot; cannot be opened: %2</source>
        <translation>Не удаётся открыть набор картинок «%1»: %2</translation>
    </message>
</context>
<context>
    <name>OwnSets</name>
    <message>
        <source>Tavilo comes with a set named &quot;%1&quot;, which Options would list instead of yours</source>
        <translation>в Tavilo уже есть набор «%1», и настройки показали бы его вместо твоего</translation>
    </message>
    <message>
        <source>you have a set named &quot;%1&quot; already</source>
        <translation>у тебя уже есть набор «%1»</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Не удаётся прочитать файл «%1». %2</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <translation>Игрок %1</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>Победитель — %1!</translation>
    </message>
    <message>
        <source>A draw: %1 share the highest score!</source>
        <translation>Ничья! Больше всех очков набрали: %1.</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1: %2 очков</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation>Файл больше %1 байт</translation>
    </message>
</context>
<context>
    <name>SetMaker</name>
    <message>
        <source>the picture is %1 x %2 pixels, too large to read (a %3 picture may have at most %4 pixels a side and %5 million in all)</source>
        <translation>изображение размером %1 x %2 пикс. слишком велико для чтения (для %3 — не больше %4 пикселей по стороне и %5 млн в сумме)</translation>
    </message>
    <message>
        <source>progressive JPEG</source>
        <translation>прогрессивного JPEG</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels in %3 scans, too many to read (a JPEG of this size may have at most %4 scans)</source>
        <translation>изображение %1 x %2 пикс.: проходов — %3, слишком много для чтения (у JPEG такого размера может быть не более %4 проходов)</translation>
    </message>
    <message>
        <source>not a picture in a format this program reads</source>
        <translation>это не изображение в формате, который читает эта программа</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short (%1)</source>
        <translation>изображение повреждено или обрезано (%1)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>нет изображения</translation>
    </message>
    <message>
        <source>a set needs a name</source>
        <translation>у набора должно быть имя</translation>
    </message>
    <message>
        <source>a name beginning with &quot;.&quot; is hidden from the game&apos;s list of sets</source>
        <translation>имя, начинающееся с «.», скрывает набор из списка наборов игры</translation>
    </message>
    <message>
        <source>a folder name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>имя папки не может содержать «/» или «\»</translation>
    </message>
    <message>
        <source>a folder name cannot hold control characters</source>
        <translation>имя папки не может содержать управляющие символы</translation>
    </message>
    <message>
        <source>a set&apos;s name cannot hold characters that change the direction of writing; letters of any script are welcome</source>
        <translation>имя набора не может содержать символы, меняющие направление письма; буквы любого алфавита допустимы</translation>
    </message>
    <message>
        <source>a set&apos;s name needs a visible character, or Options shows an empty entry</source>
        <translation>имени набора нужен видимый символ, иначе в настройках будет пустая строка</translation>
    </message>
    <message>
        <source>the name is %1 bytes long; a folder name holds at most %2</source>
        <translation>длина имени в байтах — %1, а в имени папки их не больше %2</translation>
    </message>
    <message>
        <source>%1 is no set folder; it is left as it is</source>
        <translation>%1 — не папка набора; она остаётся как есть</translation>
    </message>
    <message>
        <source>%1 holds the photos the set is made of; it is left as it is</source>
        <translation>в %1 лежат фотографии, из которых делается набор; папка остаётся как есть</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is</source>
        <translation>не удаётся прочитать %1; папка остаётся как есть</translation>
    </message>
    <message>
        <source>%1 holds %2, which no picture set of this program holds; only a set it made is replaced, and this folder is left as it is</source>
        <translation>в %1 есть %2, чего нет ни в одном наборе картинок этой программы; заменяется только сделанный ею набор, а эта папка остаётся как есть</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>папки %1 нет</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>cannot read the folder %1</source>
        <translation>не удаётся прочитать папку %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>не открывается: %1</translation>
    </message>
    <message>
        <source>an SVG drawing is not read, as it may bring in other files</source>
        <translation>рисунок SVG не читается: он может подтягивать другие файлы</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>изображение обрезано</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>набор нельзя назвать «%1»: %2</translation>
    </message>
    <message>
        <source>a set needs %1 faces</source>
        <translation>для набора нужно %1 картинок</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>a set named &quot;%1&quot; is already in %2</source>
        <translation>в %2 уже есть набор «%1»</translation>
    </message>
    <message>
        <source>cannot write into the folder %1</source>
        <translation>не удаётся писать в папку %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>прервано</translation>
    </message>
    <message>
        <source>cannot replace the set %1</source>
        <translation>не удаётся заменить набор %1</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1</source>
        <translation>не удаётся сохранить набор как %1</translation>
    </message>
    <message>
        <source>%1 lacks %2, which every picture set holds; only a whole set is replaced, and this folder is left as it is</source>
        <translation>в %1 не хватает %2, обязательного для каждого набора картинок; заменяется только полный набор, а эта папка остаётся как есть</translation>
    </message>
    <message>
        <source>%1 belongs to another user; it is left as it is</source>
        <translation>%1 принадлежит другому пользователю; папка остаётся как есть</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>не удаётся создать папку %1: %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1: %2</source>
        <translation>не удаётся писать в папку %1: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was to be written, was moved or replaced by someone else</source>
        <translation>папку %1, в которую должен был записываться набор, кто-то другой переместил или заменил</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was written, was moved or replaced by someone else</source>
        <translation>папку %1, в которую был записан набор, кто-то другой переместил или заменил</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1: %2</source>
        <translation>не удаётся сохранить набор как %1: %2</translation>
    </message>
    <message>
        <source>the set %1 was moved or replaced by someone else; it is left as it is</source>
        <translation>набор %1 кто-то другой переместил или заменил; он остаётся как есть</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed (%2) and stays in %3</source>
        <translation>набор сохранён как %1, но старый набор не удалось удалить (%2), и он остаётся в %3</translation>
    </message>
    <message>
        <source>cannot remove the set %1 to replace it: %2; it is left as it is</source>
        <translation>не удаётся удалить набор %1, чтобы заменить его: %2; он остаётся как есть</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed and stays in %2</source>
        <translation>набор сохранён как %1, но старый набор не удалось удалить, и он остаётся в %2</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>имя не является корректным UTF-8, поэтому файл нельзя открыть по имени; переименуй его, чтобы использовать</translation>
    </message>
    <message>
        <source>%1 of the %2 pictures needed: the folder holds no more pictures.</source>
        <translation>%1 из %2 нужных изображений: других изображений в папке нет.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %2 pictures needed: these %n files could not be read:</source>
        <translation>
            <numerusform>%1 из %2 нужных изображений: не удалось прочитать %n файл:</numerusform>
            <numerusform>%1 из %2 нужных изображений: не удалось прочитать %n файла:</numerusform>
            <numerusform>%1 из %2 нужных изображений: не удалось прочитать %n файлов:</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot use %1 as the back: %2</source>
        <translation>нельзя использовать %1 как рубашку: %2</translation>
    </message>
    <message>
        <source>the folder of partner pictures %1 may be neither the folder of photos nor the folder the set goes into</source>
        <translation>папка парных картинок %1 не может быть ни папкой с фотографиями, ни папкой, куда записывается набор</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Tavilo v%1
Copyright © 2026 Tavilo developers</source>
        <translation>Tavilo v%1
© 2026 разработчики Tavilo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TBoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>36 tiles in six rows of six. The arrow keys move between the tiles, Space or Enter turns one up; F4 shows where a partner lies.</source>
        <translation>36 карточек, шесть рядов по шесть. Стрелками можно переходить между карточками, пробел или Enter открывает карточку; F4 показывает, где лежит парная карточка.</translation>
    </message>
    <message>
        <source>Tile %1, empty</source>
        <translation>Карточка %1, пустая</translation>
    </message>
    <message>
        <source>Tile %1, face down</source>
        <translation>Карточка %1, закрыта</translation>
    </message>
    <message>
        <source>Tile %1, %2, matched</source>
        <translation>Карточка %1, %2, найдена</translation>
    </message>
    <message>
        <source>Tile %1, %2</source>
        <translation>Карточка %1, %2</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ряд %1, столбец %2</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>Hint: tile %1</source>
        <translation>Подсказка: карточка %1</translation>
    </message>
    <message>
        <source>Hint: tiles %1 and %2</source>
        <translation>Подсказка: карточки %1 и %2</translation>
    </message>
    <message>
        <source>New game, Points %1</source>
        <translation>Новая игра, очки: %1</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. Points %3</source>
        <translation>Карточка %1, %2, пара! Очки: %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. Points %3</source>
        <translation>Карточка %1, %2, не пара. Очки: %3</translation>
    </message>
    <message>
        <source>The hint cost %1 points. Points %2</source>
        <translation>Подсказка стоила %1 очков. Очки: %2</translation>
    </message>
    <message>
        <source>All pairs found. Your final score: %1 points.</source>
        <translation>Все пары найдены! Итоговый счёт: %1.</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. %3, points %4</source>
        <translation>Карточка %1, %2, пара! %3, очки: %4</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. %3, points %4</source>
        <translation>Карточка %1, %2, не пара. %3, очки: %4</translation>
    </message>
    <message>
        <source>The hint cost %1 points. %2, points %3</source>
        <translation>Подсказка стоила %1 очков. %2, очки: %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 points</source>
        <translation>Ходит %1, очки: %2</translation>
    </message>
    <message>
        <source>All pairs found. %1 wins with %2 points.</source>
        <translation>Все пары найдены! Победитель — %1, очки: %2.</translation>
    </message>
    <message>
        <source>All pairs found. A draw: %1 share the highest score, %2 points.</source>
        <translation>Все пары найдены! Ничья: %1 набрали по %2 очков.</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 очков</translation>
    </message>
    <message>
        <source>New game, Points %1. The frame is on tile %2</source>
        <translation>Новая игра, очки: %1. Рамка на карточке %2</translation>
    </message>
    <message>
        <source>Edge of the board, tile %1</source>
        <translation>Край поля, карточка %1</translation>
    </message>
    <message>
        <source>the word %1</source>
        <translation>слово %1</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>картинка: %1</translation>
    </message>
</context>
<context>
    <name>TLeadersWaitNotice</name>
    <message>
        <source>Waiting for another Tavilo game that is using the leaders table...</source>
        <translation>Ожидание другой игры Tavilo, которая сейчас использует таблицу рекордов…</translation>
    </message>
</context>
<context>
    <name>TLeadersWindow</name>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Are you shure?</source>
        <translation>Точно очистить таблицу рекордов?</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Enter, OK or a click anywhere closes the window.</source>
        <translation>Enter, ОК или щелчок в любом месте закрывает окно.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Points</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новая</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Show!</source>
        <translation>Подсказка!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>О Tavilo</translation>
    </message>
    <message>
        <source>Tavilo: %1</source>
        <translation>Tavilo: %1</translation>
    </message>
    <message>
        <source>Players…</source>
        <translation>Игроки…</translation>
    </message>
    <message>
        <source>Pictures and words</source>
        <translation>Картинки и слова</translation>
    </message>
    <message>
        <source>One tile of each pair shows its picture&apos;s name, to read.</source>
        <translation>Одна карточка каждой пары показывает вместо картинки её название — для чтения.</translation>
    </message>
    <message>
        <source>The picture set “%1” does not name all its pictures, so its pairs cannot be pictures and words.</source>
        <translation>В наборе «%1» названы не все картинки, поэтому режим «Картинки и слова» для него недоступен.</translation>
    </message>
    <message>
        <source>Picture sets…</source>
        <translation>Наборы картинок…</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>Input your name</source>
        <translation>Введи своё имя</translation>
    </message>
</context>
<context>
    <name>TOptionsWindow</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TPictureSetsWindow</name>
    <message>
        <source>Choose a folder of photos</source>
        <translation>Выбери папку с фотографиями</translation>
    </message>
    <message>
        <source>Give the tiles a back of your own picture? With No, a back is drawn for the set.</source>
        <translation>Сделать рубашку карточек из своей картинки? Если нет, игра сама нарисует рубашку для набора.</translation>
    </message>
    <message>
        <source>Back of the tiles</source>
        <translation>Рубашка карточек</translation>
    </message>
    <message>
        <source>Choose a picture for the back</source>
        <translation>Выбери картинку для рубашки</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Наборы картинок</translation>
    </message>
    <message>
        <source>Your picture sets:</source>
        <translation>Твои наборы картинок:</translation>
    </message>
    <message>
        <source>New from a folder…</source>
        <translation>Новый из папки…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Переименовать…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Your picture sets</source>
        <translation>Твои наборы картинок</translation>
    </message>
    <message>
        <source>Progress of the new set</source>
        <translation>Ход создания набора</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>Новый набор картинок</translation>
    </message>
    <message>
        <source>Name of the new set:</source>
        <translation>Имя нового набора:</translation>
    </message>
    <message>
        <source>Cannot name a set &quot;%1&quot;: %2</source>
        <translation>Набор нельзя назвать «%1»: %2</translation>
    </message>
    <message>
        <source>Reading the photos of %1…</source>
        <translation>Чтение фотографий из %1…</translation>
    </message>
    <message>
        <source>Read photo %1 of %2: %3</source>
        <translation>Прочитана фотография %1 из %2: %3</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>Пропущен %1: %2</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Запись набора: файл %1 из %2</translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot;. Choose it in Options.</source>
        <translation>Набор «%1» готов. Выбери его в настройках.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Остановлено; ничего не записано.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Ничего не записано: %1</translation>
    </message>
    <message>
        <source>Rename picture set</source>
        <translation>Переименовать набор картинок</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>Новое имя для «%1»:</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;; it is left as it is.</source>
        <translation>Не удаётся переименовать «%1» в «%2»; он остаётся как есть.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>«%1» теперь называется «%2».</translation>
    </message>
    <message>
        <source>Move the picture set &quot;%1&quot; to the trash? You can bring it back from there.</source>
        <translation>Переместить набор картинок «%1» в корзину? Оттуда его можно вернуть.</translation>
    </message>
    <message>
        <source>Remove picture set</source>
        <translation>Удалить набор картинок</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash; it is left as it is.</source>
        <translation>Не удаётся переместить «%1» в корзину; он остаётся как есть.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the trash.</source>
        <translation>«%1» в корзине.</translation>
    </message>
    <message>
        <source>Give each picture a partner from a second folder of photos, for the other tile of its pair? With No, both tiles of a pair show the same picture.</source>
        <translation>Дать каждой картинке парную из второй папки с фотографиями, для второй карточки её пары? Если нет, обе карточки пары покажут одну и ту же картинку.</translation>
    </message>
    <message>
        <source>Partner pictures</source>
        <translation>Парные картинки</translation>
    </message>
    <message>
        <source>Choose the folder of partner pictures</source>
        <translation>Выбери папку с парными картинками</translation>
    </message>
</context>
<context>
    <name>TPlayersWindow</name>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>One player plays alone; two to four take turns.</source>
        <translation>Один игрок играет сам; от двух до четырёх ходят по очереди.</translation>
    </message>
    <message>
        <source>&amp;Number of players:</source>
        <translation>&amp;Число игроков:</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>Игрок &amp;%1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TScoreboard</name>
    <message>
        <source>%1 %2 points</source>
        <translation>%1: %2 очков</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
</context>
<context>
    <name>TileClick</name>
    <message>
        <source>Congratulations!!!</source>
        <translation>Поздравляем!!!</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>A memory game of pairs: turn up two tiles at a time; a pair stays up and earns 100 points, a mismatch costs 10 and turns back.</source>
        <translation>Игра на память: открывай по две карточки; пара остаётся открытой и приносит 100 очков, а за две разные снимается 10 очков, и они снова закрываются.</translation>
    </message>
    <message>
        <source>The points of the game in progress</source>
        <translation>Очки текущей игры</translation>
    </message>
    <message>
        <source>Leaders</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>The ten best results</source>
        <translation>Десять лучших результатов</translation>
    </message>
    <message>
        <source>Rank, name and points</source>
        <translation>Место, имя и очки</translation>
    </message>
    <message>
        <source>Empties the table once you confirm</source>
        <translation>Очищает таблицу после подтверждения</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Закрывает окно</translation>
    </message>
    <message>
        <source>Your result reaches the ten best: type your name and press Enter.</source>
        <translation>Твой результат вошёл в десятку лучших: введи своё имя и нажми Enter.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Твоё имя</translation>
    </message>
    <message>
        <source>Up to 10 characters; Enter enters the result in the table</source>
        <translation>До 10 символов; Enter заносит результат в таблицу</translation>
    </message>
    <message>
        <source>The picture set and how long a mismatched pair stays face up. A change starts a new game when the window closes.</source>
        <translation>Набор картинок и то, как долго остаются открытыми две разные карточки. После изменения при закрытии окна начнётся новая игра.</translation>
    </message>
    <message>
        <source>Picture set: the pictures on the tiles</source>
        <translation>Набор картинок: картинки на карточках</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Наборы картинок</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>The set&apos;s pictures, one after another</source>
        <translation>Картинки набора, одна за другой</translation>
    </message>
    <message>
        <source>Delay in milliseconds</source>
        <translation>Пауза в миллисекундах</translation>
    </message>
    <message>
        <source>How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50</source>
        <translation>Сколько остаются открытыми две разные карточки, от 0 до 2000 мс с шагом 50</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>The program&apos;s name, version and maker</source>
        <translation>Название, версия и автор программы</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>О Tavilo</translation>
    </message>
    <message>
        <source>Tavilo&apos;s icon, a blue flower</source>
        <translation>Значок Tavilo, синий цветок</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>Пишет письмо автору</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A picture set&apos;s name, its place in the list and the number of sets: &quot;Birds, 2 of 5&quot;</extracomment>
        <translation>%1, %2 из %3</translation>
    </message>
</context>
</TS>
