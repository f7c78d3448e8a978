<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>FaceNames</name>
    <message>
        <source>picture %1</source>
        <translation>малюнок %1</translation>
    </message>
</context>
<context>
    <name>LeadersFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Не вдається записати файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не вдається створити файл «%1». %2</translation>
    </message>
    <message>
        <source>A link to a file that is not the player&apos;s own</source>
        <translation>Посилання на файл, що не належить гравцеві</translation>
    </message>
    <message>
        <source>A link that is not the player&apos;s own</source>
        <translation>Посилання, що не належить гравцеві</translation>
    </message>
</context>
<context>
    <name>MakeSet</name>
    <message>
        <source>Turns a folder of photos into a picture set for Tavilo, the memory game of pairs.</source>
        <translation>Перетворює теку з фотографіями на набір малюнків для Tavilo, гри на пам’ять.</translation>
    </message>
    <message>
        <source>It takes the first %1 pictures in PICTURES_FOLDER that it can read, in the natural order of their file names (2 before 10), turned upright as their EXIF orientation says. It reads these formats here: %2.</source>
        <translation>Бере перші %1 придатних до читання зображень із PICTURES_FOLDER у природному порядку назв файлів (2 раніше за 10), повернутих відповідно до їхньої орієнтації EXIF. Тут читаються формати: %2.</translation>
    </message>
    <message>
        <source>Each picture is cropped to its centred square and scaled smoothly to %1 x %1 pixels. The set is written as the folder NAME holding 1.bmp to %2.bmp (24-bit BMP), the back of the tiles as Space.bmp, and names.txt, which names each face after its photo&apos;s file name without the extension (&quot;7=Grandma&quot;), for screen readers.</source>
        <translation>Кожне зображення обрізається до центрального квадрата й плавно масштабується до %1 x %1 пікселів. Набір записується в теку NAME: файли з 1.bmp по %2.bmp (24-бітний BMP), сорочка карток Space.bmp і names.txt, де для екранних читачів кожен малюнок названо за назвою файлу його фотографії без розширення («7=Бабуся»).</translation>
    </message>
    <message>
        <source>Folders and hidden files in PICTURES_FOLDER are passed over. A file that is no readable picture is named on standard error, with the reason, and skipped: so are FIFOs and devices, SVG drawings, and pictures larger than %1 pixels a side or %2 million in all. With fewer than %3 readable pictures nothing is written.</source>
        <translation>Теки та приховані файли в PICTURES_FOLDER пропускаються. Файл, що не є придатним до читання зображенням, виводиться в стандартний потік помилок із зазначенням причини і пропускається; так само канали FIFO і пристрої, рисунки SVG та зображення понад %1 пікселів на бік або %2 млн загалом. Якщо придатних зображень менше ніж %3, нічого не записується.</translation>
    </message>
    <message>
        <source>The set is written to a hidden folder first and renamed into place once it is complete, so a failure, or Ctrl+C, leaves nothing behind. An existing set is never overwritten without --replace, and --replace replaces only a folder that holds nothing but a set&apos;s files, never the folder of the photos.</source>
        <translation>Набір спершу записується в приховану теку й перейменовується, лише коли готовий, тож збій або Ctrl+C нічого не залишають. Наявний набір ніколи не перезаписується без --replace, а --replace замінює лише теку, у якій немає нічого, крім файлів набору, і ніколи не чіпає теку з фотографіями.</translation>
    </message>
    <message>
        <source>Tavilo lists your sets in Options, after the sets that come with the game; a set named like one of those is not listed.</source>
        <translation>Tavilo показує твої набори в налаштуваннях після наборів, що йдуть із грою; набір із такою самою назвою, як один із них, не показується.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the set was written, 1 when nothing was written, 2 when the command line is wrong, 130 when stopped.</source>
        <translation>Код виходу: 0 — набір записано, 1 — нічого не записано, 2 — помилка в командному рядку, 130 — перервано.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Використання:</translation>
    </message>
    <message>
        <source>Try &apos;tavilo-makeset --help&apos; for more information.</source>
        <translation>Докладніше: «tavilo-makeset --help».</translation>
    </message>
    <message>
        <source>The set&apos;s name as Options lists it; by default the name of PICTURES_FOLDER. It may not begin with &quot;.&quot;, hold &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 bytes.</source>
        <translation>Назва набору, як її показують налаштування; типово назва PICTURES_FOLDER. Вона не може починатися з «.», містити «/», «\» чи керівні символи або бути довшою за %1 байт.</translation>
    </message>
    <message>
        <source>The back of the tiles, made from PICTURE as the faces are. Without it a back is drawn in the style of the game&apos;s own sets.</source>
        <translation>Сорочка карток, зроблена з PICTURE так само, як малюнки. Без неї малюється сорочка в стилі наборів самої гри.</translation>
    </message>
    <message>
        <source>Where the set goes, as FOLDER/NAME; made if missing. By default your own sets, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx when XDG_DATA_HOME is unset), here %1.</source>
        <translation>Куди записати набір, як FOLDER/NAME; тека створюється, якщо її немає. Типово твої набори, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx без XDG_DATA_HOME), тут %1.</translation>
    </message>
    <message>
        <source>The folder of photos.</source>
        <translation>Тека з фотографіями.</translation>
    </message>
    <message>
        <source>which folder of pictures? Name it last.</source>
        <translation>яка тека з малюнками? Вкажи її останньою.</translation>
    </message>
    <message numerus="yes">
        <source>one folder of pictures at a time, not %n: %1</source>
        <translation>
            <numerusform>лише одна тека з малюнками за раз, а не %n: %1</numerusform>
            <numerusform>лише одна тека з малюнками за раз, а не %n: %1</numerusform>
            <numerusform>лише одна тека з малюнками за раз, а не %n: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>набір не можна назвати «%1»: %2</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2 (the name is the folder&apos;s; choose another with --name)</source>
        <translation>набір не можна назвати «%1»: %2 (це назва теки; вибери іншу через --name)</translation>
    </message>
    <message>
        <source>there is a set &quot;%1&quot; in %2 already; --replace replaces it</source>
        <translation>у %2 вже є набір «%1»; --replace замінить його</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; нічого не записано</translation>
    </message>
    <message>
        <source>skipped %1: its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>пропущено %1: назва не є коректним UTF-8, тому файл не можна відкрити за назвою; перейменуй його, щоб використати</translation>
    </message>
    <message>
        <source>stopped; nothing was written</source>
        <translation>перервано; нічого не записано</translation>
    </message>
    <message>
        <source>[%1/%2] Reading %3</source>
        <translation>[%1/%2] Читання %3</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>пропущено %1: %2</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels; it will look blurred</source>
        <translation>%1 лише %2 x %3 пікс.; малюнок буде розмитим</translation>
    </message>
    <message numerus="yes">
        <source>found %n readable picture(s) in %1, but a set needs %2; nothing was written</source>
        <translation>
            <numerusform>у %1 знайдено %n придатне зображення, а для набору треба %2; нічого не записано</numerusform>
            <numerusform>у %1 знайдено %n придатні зображення, а для набору треба %2; нічого не записано</numerusform>
            <numerusform>у %1 знайдено %n придатних зображень, а для набору треба %2; нічого не записано</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Запис набору: файл %1 з %2</translation>
    </message>
    <message numerus="yes">
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further file(s) were not used.</source>
        <translation>
            <numerusform>Набір «%1» створено в %2 з %3 зображень; ще %n файл не використано.</numerusform>
            <numerusform>Набір «%1» створено в %2 з %3 зображень; ще %n файли не використано.</numerusform>
            <numerusform>Набір «%1» створено в %2 з %3 зображень; ще %n файлів не використано.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures.</source>
        <translation>Набір «%1» створено в %2 з %3 зображень.</translation>
    </message>
    <message>
        <source>note: Tavilo comes with a set named &quot;%1&quot;, which Options lists instead of yours; --name gives yours another name.</source>
        <translation>примітка: у Tavilo вже є набір «%1», і налаштування покажуть його замість твого; --name дасть твоєму іншу назву.</translation>
    </message>
    <message>
        <source>Choose it in Tavilo&apos;s Options.</source>
        <translation>Вибери його в налаштуваннях Tavilo.</translation>
    </message>
    <message>
        <source>Replace a set of the same name in FOLDER, when it is a whole set and nothing else: Space.bmp, 1.bmp to %1.bmp, and names files (names.txt, names.de.txt).</source>
        <translation>Замінює набір із такою самою назвою в FOLDER, якщо в теці повний набір і більше нічого: Space.bmp, файли з 1.bmp по %1.bmp і файли з назвами (names.txt, names.uk.txt).</translation>
    </message>
    <message>
        <source>Gives each face a partner picture, which the other tile of its pair shows: the first %1 pictures of FOLDER that can be read, in the same natural order, become 1b.bmp to %1b.bmp, named in names.txt after their file names (&quot;7b=Grandpa&quot;). Every face needs its partner: with fewer readable pictures in FOLDER nothing is written. FOLDER may be neither PICTURES_FOLDER nor the folder the set goes into.</source>
        <translation>Дає кожному малюнку парний, який показує друга картка його пари: перші %1 малюнків із FOLDER, які можна прочитати, у тому самому природному порядку стають файлами з 1b.bmp по %1b.bmp і дістають у names.txt імена за назвами своїх файлів («7b=Дідусь»). Кожному малюнку потрібен свій парний: якщо малюнків, які можна прочитати, у FOLDER менше, нічого не записується. FOLDER не може бути ні PICTURES_FOLDER, ні текою, куди записується набір.</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Please reinstall Tavilo</source>
        <translation>Перевстанови Tavilo</translation>
    </message>
    <message>
        <source>Tavilo: Error!</source>
        <translation>Tavilo: помилка!</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>ERROR</source>
        <translation>ЗБІЙ</translation>
    </message>
    <message>
        <source>The picture set &quot;%1&quot; cannot be opened: %2</source>
        <translation>Не вдається відкрити набір малюнків «%1»: %2</translation>
    </message>
</context>
<context>
    <name>OwnSets</name>
    <message>
        <source>Tavilo comes with a set named &quot;%1&quot;, which Options would list instead of yours</source>
        <translation>у Tavilo вже є набір «%1», і налаштування показали б його замість твого</translation>
    </message>
    <message>
        <source>you have a set named &quot;%1&quot; already</source>
        <translation>у тебе вже є набір «%1»</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не вдається відкрити файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Не вдається прочитати файл «%1». %2</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <translation>Гравець %1</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>Переможець — %1!</translation>
    </message>
    <message>
        <source>A draw: %1 share the highest score!</source>
        <translation>Нічия! Найбільше балів набрали: %1.</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1: %2 балів</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Це не звичайний файл</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation>Файл більший за %1 байт</translation>
    </message>
</context>
<context>
    <name>SetMaker</name>
    <message>
        <source>the picture is %1 x %2 pixels, too large to read (a %3 picture may have at most %4 pixels a side and %5 million in all)</source>
        <translation>зображення розміром %1 x %2 пікс. завелике для читання (для %3 — не більше %4 пікселів на бік і %5 млн загалом)</translation>
    </message>
    <message>
        <source>progressive JPEG</source>
        <translation>прогресивного JPEG</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels in %3 scans, too many to read (a JPEG of this size may have at most %4 scans)</source>
        <translation>зображення %1 x %2 пікс.: проходів — %3, забагато для читання (JPEG такого розміру може мати не більше %4 проходів)</translation>
    </message>
    <message>
        <source>not a picture in a format this program reads</source>
        <translation>це не зображення у форматі, який читає ця програма</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short (%1)</source>
        <translation>зображення пошкоджене або обрізане (%1)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>немає зображення</translation>
    </message>
    <message>
        <source>a set needs a name</source>
        <translation>набір повинен мати назву</translation>
    </message>
    <message>
        <source>a name beginning with &quot;.&quot; is hidden from the game&apos;s list of sets</source>
        <translation>назва, що починається з «.», ховає набір зі списку наборів гри</translation>
    </message>
    <message>
        <source>a folder name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>назва теки не може містити «/» чи «\»</translation>
    </message>
    <message>
        <source>a folder name cannot hold control characters</source>
        <translation>назва теки не може містити керівні символи</translation>
    </message>
    <message>
        <source>a set&apos;s name cannot hold characters that change the direction of writing; letters of any script are welcome</source>
        <translation>назва набору не може містити символи, що змінюють напрямок письма; літери будь-якої абетки дозволені</translation>
    </message>
    <message>
        <source>a set&apos;s name needs a visible character, or Options shows an empty entry</source>
        <translation>назві набору потрібен видимий символ, інакше в налаштуваннях буде порожній рядок</translation>
    </message>
    <message>
        <source>the name is %1 bytes long; a folder name holds at most %2</source>
        <translation>довжина назви в байтах — %1, а в назві теки їх не більше %2</translation>
    </message>
    <message>
        <source>%1 is no set folder; it is left as it is</source>
        <translation>%1 — не тека набору; вона лишається як є</translation>
    </message>
    <message>
        <source>%1 holds the photos the set is made of; it is left as it is</source>
        <translation>у %1 лежать фотографії, з яких робиться набір; тека лишається як є</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is</source>
        <translation>не вдається прочитати %1; тека лишається як є</translation>
    </message>
    <message>
        <source>%1 holds %2, which no picture set of this program holds; only a set it made is replaced, and this folder is left as it is</source>
        <translation>у %1 є %2, чого немає в жодному наборі малюнків цієї програми; замінюється лише зроблений нею набір, а ця тека лишається як є</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>теки %1 немає</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 — не тека</translation>
    </message>
    <message>
        <source>cannot read the folder %1</source>
        <translation>не вдається прочитати теку %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>не відкривається: %1</translation>
    </message>
    <message>
        <source>an SVG drawing is not read, as it may bring in other files</source>
        <translation>рисунок SVG не читається: він може підтягувати інші файли</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>зображення обрізане</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>набір не можна назвати «%1»: %2</translation>
    </message>
    <message>
        <source>a set needs %1 faces</source>
        <translation>для набору треба %1 малюнків</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>не вдається створити теку %1</translation>
    </message>
    <message>
        <source>a set named &quot;%1&quot; is already in %2</source>
        <translation>у %2 вже є набір «%1»</translation>
    </message>
    <message>
        <source>cannot write into the folder %1</source>
        <translation>не вдається писати в теку %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>перервано</translation>
    </message>
    <message>
        <source>cannot replace the set %1</source>
        <translation>не вдається замінити набір %1</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1</source>
        <translation>не вдається зберегти набір як %1</translation>
    </message>
    <message>
        <source>%1 lacks %2, which every picture set holds; only a whole set is replaced, and this folder is left as it is</source>
        <translation>у %1 бракує %2, обов’язкового для кожного набору малюнків; замінюється лише повний набір, а ця тека лишається як є</translation>
    </message>
    <message>
        <source>%1 belongs to another user; it is left as it is</source>
        <translation>%1 належить іншому користувачеві; тека лишається як є</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>не вдається створити теку %1: %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1: %2</source>
        <translation>не вдається писати в теку %1: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was to be written, was moved or replaced by someone else</source>
        <translation>теку %1, у яку мав записуватися набір, хтось інший перемістив або замінив</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was written, was moved or replaced by someone else</source>
        <translation>теку %1, у яку було записано набір, хтось інший перемістив або замінив</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1: %2</source>
        <translation>не вдається зберегти набір як %1: %2</translation>
    </message>
    <message>
        <source>the set %1 was moved or replaced by someone else; it is left as it is</source>
        <translation>набір %1 хтось інший перемістив або замінив; він лишається як є</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed (%2) and stays in %3</source>
        <translation>набір збережено як %1, але старий набір не вдалося видалити (%2), і він лишається в %3</translation>
    </message>
    <message>
        <source>cannot remove the set %1 to replace it: %2; it is left as it is</source>
        <translation>не вдається видалити набір %1, щоб замінити його: %2; він лишається як є</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed and stays in %2</source>
        <translation>набір збережено як %1, але старий набір не вдалося видалити, і він лишається в %2</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>назва не є коректним UTF-8, тому файл не можна відкрити за назвою; перейменуй його, щоб використати</translation>
    </message>
    <message>
        <source>%1 of the %2 pictures needed: the folder holds no more pictures.</source>
        <translation>%1 з %2 потрібних зображень: інших зображень у теці немає.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %2 pictures needed: these %n files could not be read:</source>
        <translation>
            <numerusform>%1 з %2 потрібних зображень: не вдалося прочитати %n файл:</numerusform>
            <numerusform>%1 з %2 потрібних зображень: не вдалося прочитати %n файли:</numerusform>
            <numerusform>%1 з %2 потрібних зображень: не вдалося прочитати %n файлів:</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot use %1 as the back: %2</source>
        <translation>не можна використати %1 як сорочку: %2</translation>
    </message>
    <message>
        <source>the folder of partner pictures %1 may be neither the folder of photos nor the folder the set goes into</source>
        <translation>тека парних малюнків %1 не може бути ні текою з фотографіями, ні текою, куди записується набір</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Tavilo v%1
Copyright © 2026 Tavilo developers</source>
        <translation>Tavilo v%1
© 2026 розробники Tavilo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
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
        <translation>36 карток, шість рядів по шість. Стрілками можна переходити між картками, пробіл або Enter відкриває картку; F4 показує, де лежить парна картка.</translation>
    </message>
    <message>
        <source>Tile %1, empty</source>
        <translation>Картка %1, порожня</translation>
    </message>
    <message>
        <source>Tile %1, face down</source>
        <translation>Картка %1, закрита</translation>
    </message>
    <message>
        <source>Tile %1, %2, matched</source>
        <translation>Картка %1, %2, знайдена</translation>
    </message>
    <message>
        <source>Tile %1, %2</source>
        <translation>Картка %1, %2</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ряд %1, стовпець %2</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Бали</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>Бали: %1</translation>
    </message>
    <message>
        <source>Hint: tile %1</source>
        <translation>Підказка: картка %1</translation>
    </message>
    <message>
        <source>Hint: tiles %1 and %2</source>
        <translation>Підказка: картки %1 і %2</translation>
    </message>
    <message>
        <source>New game, Points %1</source>
        <translation>Нова гра, бали: %1</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. Points %3</source>
        <translation>Картка %1, %2, пара! Бали: %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. Points %3</source>
        <translation>Картка %1, %2, не пара. Бали: %3</translation>
    </message>
    <message>
        <source>The hint cost %1 points. Points %2</source>
        <translation>Підказка коштувала %1 балів. Бали: %2</translation>
    </message>
    <message>
        <source>All pairs found. Your final score: %1 points.</source>
        <translation>Усі пари знайдено! Підсумковий рахунок: %1.</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. %3, points %4</source>
        <translation>Картка %1, %2, пара! %3, бали: %4</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. %3, points %4</source>
        <translation>Картка %1, %2, не пара. %3, бали: %4</translation>
    </message>
    <message>
        <source>The hint cost %1 points. %2, points %3</source>
        <translation>Підказка коштувала %1 балів. %2, бали: %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 points</source>
        <translation>Ходить %1, бали: %2</translation>
    </message>
    <message>
        <source>All pairs found. %1 wins with %2 points.</source>
        <translation>Усі пари знайдено! Переможець — %1, бали: %2.</translation>
    </message>
    <message>
        <source>All pairs found. A draw: %1 share the highest score, %2 points.</source>
        <translation>Усі пари знайдено! Нічия: %1 набрали по %2 балів.</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 балів</translation>
    </message>
    <message>
        <source>New game, Points %1. The frame is on tile %2</source>
        <translation>Нова гра, бали: %1. Рамка на картці %2</translation>
    </message>
    <message>
        <source>Edge of the board, tile %1</source>
        <translation>Край поля, картка %1</translation>
    </message>
    <message>
        <source>the word %1</source>
        <translation>слово %1</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>малюнок: %1</translation>
    </message>
</context>
<context>
    <name>TLeadersWaitNotice</name>
    <message>
        <source>Waiting for another Tavilo game that is using the leaders table...</source>
        <translation>Очікування іншої гри Tavilo, яка зараз використовує таблицю рекордів…</translation>
    </message>
</context>
<context>
    <name>TLeadersWindow</name>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Бали</translation>
    </message>
    <message>
        <source>Are you shure?</source>
        <translation>Точно очистити таблицю рекордів?</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Місце</translation>
    </message>
    <message>
        <source>Enter, OK or a click anywhere closes the window.</source>
        <translation>Enter, «Гаразд» або клацання будь-де закриває вікно.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Points</source>
        <translation>Бали</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Нова</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Show!</source>
        <translation>Підказка!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Про Tavilo</translation>
    </message>
    <message>
        <source>Tavilo: %1</source>
        <translation>Tavilo: %1</translation>
    </message>
    <message>
        <source>Players…</source>
        <translation>Гравці…</translation>
    </message>
    <message>
        <source>Pictures and words</source>
        <translation>Малюнки й слова</translation>
    </message>
    <message>
        <source>One tile of each pair shows its picture&apos;s name, to read.</source>
        <translation>Одна картка кожної пари показує замість малюнка його назву — для читання.</translation>
    </message>
    <message>
        <source>The picture set “%1” does not name all its pictures, so its pairs cannot be pictures and words.</source>
        <translation>У наборі «%1» названо не всі малюнки, тому режим «Малюнки й слова» для нього недоступний.</translation>
    </message>
    <message>
        <source>Picture sets…</source>
        <translation>Набори малюнків…</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>Input your name</source>
        <translation>Введи своє ім’я</translation>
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
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Малюнки</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>TPictureSetsWindow</name>
    <message>
        <source>Choose a folder of photos</source>
        <translation>Вибери теку з фотографіями</translation>
    </message>
    <message>
        <source>Give the tiles a back of your own picture? With No, a back is drawn for the set.</source>
        <translation>Зробити сорочку карток зі свого малюнка? Якщо «Ні», сорочку для набору буде намальовано.</translation>
    </message>
    <message>
        <source>Back of the tiles</source>
        <translation>Сорочка карток</translation>
    </message>
    <message>
        <source>Choose a picture for the back</source>
        <translation>Вибери малюнок для сорочки</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Набори малюнків</translation>
    </message>
    <message>
        <source>Your picture sets:</source>
        <translation>Твої набори малюнків:</translation>
    </message>
    <message>
        <source>New from a folder…</source>
        <translation>Новий з теки…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Перейменувати…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Your picture sets</source>
        <translation>Твої набори малюнків</translation>
    </message>
    <message>
        <source>Progress of the new set</source>
        <translation>Хід створення набору</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>Новий набір малюнків</translation>
    </message>
    <message>
        <source>Name of the new set:</source>
        <translation>Назва нового набору:</translation>
    </message>
    <message>
        <source>Cannot name a set &quot;%1&quot;: %2</source>
        <translation>Набір не можна назвати «%1»: %2</translation>
    </message>
    <message>
        <source>Reading the photos of %1…</source>
        <translation>Читання фотографій з %1…</translation>
    </message>
    <message>
        <source>Read photo %1 of %2: %3</source>
        <translation>Прочитано фотографію %1 з %2: %3</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>Пропущено %1: %2</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Запис набору: файл %1 з %2</translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot;. Choose it in Options.</source>
        <translation>Набір «%1» готовий. Вибери його в налаштуваннях.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Зупинено; нічого не записано.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Нічого не записано: %1</translation>
    </message>
    <message>
        <source>Rename picture set</source>
        <translation>Перейменувати набір малюнків</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>Нова назва для «%1»:</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;; it is left as it is.</source>
        <translation>Не вдається перейменувати «%1» на «%2»; він лишається як є.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>«%1» тепер називається «%2».</translation>
    </message>
    <message>
        <source>Move the picture set &quot;%1&quot; to the trash? You can bring it back from there.</source>
        <translation>Перемістити набір малюнків «%1» до смітника? Звідти його можна повернути.</translation>
    </message>
    <message>
        <source>Remove picture set</source>
        <translation>Вилучити набір малюнків</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash; it is left as it is.</source>
        <translation>Не вдається перемістити «%1» до смітника; він лишається як є.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the trash.</source>
        <translation>«%1» у смітнику.</translation>
    </message>
    <message>
        <source>Give each picture a partner from a second folder of photos, for the other tile of its pair? With No, both tiles of a pair show the same picture.</source>
        <translation>Дати кожному малюнку парний із другої теки з фотографіями, для другої картки його пари? Якщо «Ні», обидві картки пари показують той самий малюнок.</translation>
    </message>
    <message>
        <source>Partner pictures</source>
        <translation>Парні малюнки</translation>
    </message>
    <message>
        <source>Choose the folder of partner pictures</source>
        <translation>Вибери теку з парними малюнками</translation>
    </message>
</context>
<context>
    <name>TPlayersWindow</name>
    <message>
        <source>Players</source>
        <translation>Гравці</translation>
    </message>
    <message>
        <source>One player plays alone; two to four take turns.</source>
        <translation>Один гравець грає сам; від двох до чотирьох ходять по черзі.</translation>
    </message>
    <message>
        <source>&amp;Number of players:</source>
        <translation>&amp;Кількість гравців:</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>Гравець &amp;%1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TScoreboard</name>
    <message>
        <source>%1 %2 points</source>
        <translation>%1: %2 балів</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Гравці</translation>
    </message>
</context>
<context>
    <name>TileClick</name>
    <message>
        <source>Congratulations!!!</source>
        <translation>Вітаємо!!!</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>A memory game of pairs: turn up two tiles at a time; a pair stays up and earns 100 points, a mismatch costs 10 and turns back.</source>
        <translation>Гра на пам’ять: відкривай по дві картки; пара лишається відкритою і приносить 100 балів, а за дві різні знімається 10 балів, і вони знову закриваються.</translation>
    </message>
    <message>
        <source>The points of the game in progress</source>
        <translation>Бали поточної гри</translation>
    </message>
    <message>
        <source>Leaders</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>The ten best results</source>
        <translation>Десять найкращих результатів</translation>
    </message>
    <message>
        <source>Rank, name and points</source>
        <translation>Місце, ім’я і бали</translation>
    </message>
    <message>
        <source>Empties the table once you confirm</source>
        <translation>Очищає таблицю після підтвердження</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Закриває вікно</translation>
    </message>
    <message>
        <source>Your result reaches the ten best: type your name and press Enter.</source>
        <translation>Твій результат потрапив до десятки найкращих: введи своє ім’я і натисни Enter.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Твоє ім’я</translation>
    </message>
    <message>
        <source>Up to 10 characters; Enter enters the result in the table</source>
        <translation>До 10 символів; Enter заносить результат до таблиці</translation>
    </message>
    <message>
        <source>The picture set and how long a mismatched pair stays face up. A change starts a new game when the window closes.</source>
        <translation>Набір малюнків і те, як довго лишаються відкритими дві різні картки. Після зміни, коли вікно закриється, почнеться нова гра.</translation>
    </message>
    <message>
        <source>Picture set: the pictures on the tiles</source>
        <translation>Набір малюнків: малюнки на картках</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Набори малюнків</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>The set&apos;s pictures, one after another</source>
        <translation>Малюнки набору, один за одним</translation>
    </message>
    <message>
        <source>Delay in milliseconds</source>
        <translation>Пауза в мілісекундах</translation>
    </message>
    <message>
        <source>How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50</source>
        <translation>Скільки лишаються відкритими дві різні картки, від 0 до 2000 мс із кроком 50</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>The program&apos;s name, version and maker</source>
        <translation>Назва, версія і автор програми</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Про Tavilo</translation>
    </message>
    <message>
        <source>Tavilo&apos;s icon, a blue flower</source>
        <translation>Значок Tavilo, синя квітка</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>Пише листа авторові</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A picture set&apos;s name, its place in the list and the number of sets: &quot;Birds, 2 of 5&quot;</extracomment>
        <translation>%1, %2 з %3</translation>
    </message>
</context>
</TS>
