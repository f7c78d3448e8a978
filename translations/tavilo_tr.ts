<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>FaceNames</name>
    <message>
        <source>picture %1</source>
        <translation>resim %1</translation>
    </message>
</context>
<context>
    <name>LeadersFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>“%1” dosyasına yazılamıyor. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>“%1” dosyası oluşturulamıyor. %2</translation>
    </message>
    <message>
        <source>A link to a file that is not the player&apos;s own</source>
        <translation>Oyuncuya ait olmayan bir dosyaya bağlantı</translation>
    </message>
    <message>
        <source>A link that is not the player&apos;s own</source>
        <translation>Oyuncuya ait olmayan bir bağlantı</translation>
    </message>
</context>
<context>
    <name>MakeSet</name>
    <message>
        <source>Turns a folder of photos into a picture set for Tavilo, the memory game of pairs.</source>
        <translation>Bir fotoğraf klasörünü Tavilo hafıza oyunu için bir resim setine dönüştürür.</translation>
    </message>
    <message>
        <source>It takes the first %1 pictures in PICTURES_FOLDER that it can read, in the natural order of their file names (2 before 10), turned upright as their EXIF orientation says. It reads these formats here: %2.</source>
        <translation>PICTURES_FOLDER içindeki okunabilen ilk %1 resmi, dosya adlarının doğal sırasıyla (10’dan önce 2) ve EXIF yönlerine göre düzeltilmiş olarak alır. Burada okuduğu biçimler: %2.</translation>
    </message>
    <message>
        <source>Each picture is cropped to its centred square and scaled smoothly to %1 x %1 pixels. The set is written as the folder NAME holding 1.bmp to %2.bmp (24-bit BMP), the back of the tiles as Space.bmp, and names.txt, which names each face after its photo&apos;s file name without the extension (&quot;7=Grandma&quot;), for screen readers.</source>
        <translation>Her resim ortadaki karesine kırpılır ve yumuşakça %1 x %1 piksele ölçeklenir. Set; 1.bmp ile %2.bmp arası dosyaları (24 bit BMP), kartların arkası olarak Space.bmp’yi ve ekran okuyucular için her resmi fotoğrafının uzantısız dosya adıyla adlandıran names.txt’yi (“7=Nine”) içeren NAME klasörü olarak yazılır.</translation>
    </message>
    <message>
        <source>Folders and hidden files in PICTURES_FOLDER are passed over. A file that is no readable picture is named on standard error, with the reason, and skipped: so are FIFOs and devices, SVG drawings, and pictures larger than %1 pixels a side or %2 million in all. With fewer than %3 readable pictures nothing is written.</source>
        <translation>PICTURES_FOLDER içindeki klasörler ve gizli dosyalar atlanır. Okunabilir bir resim olmayan dosya, nedeniyle birlikte standart hata çıktısında belirtilip atlanır; FIFO’lar ve aygıtlar, SVG çizimleri ve bir kenarı %1 pikselden ya da toplamı %2 milyondan büyük resimler de öyle. Okunabilir resim sayısı %3 taneden azsa hiçbir şey yazılmaz.</translation>
    </message>
    <message>
        <source>The set is written to a hidden folder first and renamed into place once it is complete, so a failure, or Ctrl+C, leaves nothing behind. An existing set is never overwritten without --replace, and --replace replaces only a folder that holds nothing but a set&apos;s files, never the folder of the photos.</source>
        <translation>Set önce gizli bir klasöre yazılır ve tamamlanınca yerine taşınır; böylece bir hata ya da Ctrl+C geride hiçbir şey bırakmaz. Var olan bir setin üzerine --replace olmadan asla yazılmaz; --replace de yalnızca bir setin dosyalarından başka bir şey içermeyen klasörü değiştirir, fotoğrafların klasörünü asla.</translation>
    </message>
    <message>
        <source>Tavilo lists your sets in Options, after the sets that come with the game; a set named like one of those is not listed.</source>
        <translation>Tavilo senin setlerini Seçenekler’de, oyunla gelen setlerden sonra listeler; onlardan biriyle aynı adı taşıyan bir set listelenmez.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the set was written, 1 when nothing was written, 2 when the command line is wrong, 130 when stopped.</source>
        <translation>Çıkış durumu: set yazıldıysa 0, hiçbir şey yazılmadıysa 1, komut satırı yanlışsa 2, durdurulduysa 130.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Kullanım:</translation>
    </message>
    <message>
        <source>Try &apos;tavilo-makeset --help&apos; for more information.</source>
        <translation>Daha fazlası için “tavilo-makeset --help” komutunu dene.</translation>
    </message>
    <message>
        <source>The set&apos;s name as Options lists it; by default the name of PICTURES_FOLDER. It may not begin with &quot;.&quot;, hold &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 bytes.</source>
        <translation>Setin Seçenekler’de görünen adı; belirtilmezse PICTURES_FOLDER’ın adı. “.” ile başlayamaz, “/”, “\” ya da denetim karakterleri içeremez ve %1 bayttan uzun olamaz.</translation>
    </message>
    <message>
        <source>The back of the tiles, made from PICTURE as the faces are. Without it a back is drawn in the style of the game&apos;s own sets.</source>
        <translation>Kartların arkası; resimler gibi PICTURE’dan yapılır. Verilmezse oyunun kendi setleri tarzında bir arka çizilir.</translation>
    </message>
    <message>
        <source>Where the set goes, as FOLDER/NAME; made if missing. By default your own sets, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx when XDG_DATA_HOME is unset), here %1.</source>
        <translation>Setin gideceği yer, FOLDER/NAME olarak; yoksa oluşturulur. Belirtilmezse kendi setlerin, $XDG_DATA_HOME/tavilo/Gfx (XDG_DATA_HOME yoksa ~/.local/share/tavilo/Gfx), burada %1.</translation>
    </message>
    <message>
        <source>The folder of photos.</source>
        <translation>Fotoğrafların klasörü.</translation>
    </message>
    <message>
        <source>which folder of pictures? Name it last.</source>
        <translation>hangi resim klasörü? En sona yaz.</translation>
    </message>
    <message numerus="yes">
        <source>one folder of pictures at a time, not %n: %1</source>
        <translation>
            <numerusform>bir seferde tek resim klasörü, %n değil: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>bir setin adı “%1” olamaz: %2</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2 (the name is the folder&apos;s; choose another with --name)</source>
        <translation>bir setin adı “%1” olamaz: %2 (bu klasörün adı; --name ile başka bir ad seç)</translation>
    </message>
    <message>
        <source>there is a set &quot;%1&quot; in %2 already; --replace replaces it</source>
        <translation>%2 içinde zaten “%1” adlı bir set var; --replace onu değiştirir</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>skipped %1: its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>%1 atlandı: adı geçerli UTF-8 değil, bu yüzden adıyla açılamıyor; kullanmak için adını değiştir</translation>
    </message>
    <message>
        <source>stopped; nothing was written</source>
        <translation>durduruldu; hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>[%1/%2] Reading %3</source>
        <translation>[%1/%2] Okunuyor: %3</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>%1 atlandı: %2</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels; it will look blurred</source>
        <translation>%1 yalnızca %2 x %3 piksel; bulanık görünecek</translation>
    </message>
    <message numerus="yes">
        <source>found %n readable picture(s) in %1, but a set needs %2; nothing was written</source>
        <translation>
            <numerusform>%1 içinde %n okunabilir resim bulundu, ama bir set %2 resim ister; hiçbir şey yazılmadı</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Set yazılıyor: %2 dosyadan %1</translation>
    </message>
    <message numerus="yes">
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further file(s) were not used.</source>
        <translation>
            <numerusform>“%1” seti %2 içinde %3 resimden yapıldı; kalan %n dosya kullanılmadı.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures.</source>
        <translation>“%1” seti %2 içinde %3 resimden yapıldı.</translation>
    </message>
    <message>
        <source>note: Tavilo comes with a set named &quot;%1&quot;, which Options lists instead of yours; --name gives yours another name.</source>
        <translation>not: Tavilo’da zaten “%1” adlı bir set var ve Seçenekler seninkinin yerine onu gösterir; --name ile seninkine başka bir ad ver.</translation>
    </message>
    <message>
        <source>Choose it in Tavilo&apos;s Options.</source>
        <translation>Onu Tavilo’nun Seçenekler’inden seç.</translation>
    </message>
    <message>
        <source>Replace a set of the same name in FOLDER, when it is a whole set and nothing else: Space.bmp, 1.bmp to %1.bmp, and names files (names.txt, names.de.txt).</source>
        <translation>FOLDER içindeki aynı adlı bir seti, eksiksizse ve başka bir şey içermiyorsa değiştirir; eksiksiz bir set yalnızca şunlardan oluşur: Space.bmp, 1.bmp ile %1.bmp arası dosyalar ve ad dosyaları (names.txt, names.tr.txt).</translation>
    </message>
    <message>
        <source>Gives each face a partner picture, which the other tile of its pair shows: the first %1 pictures of FOLDER that can be read, in the same natural order, become 1b.bmp to %1b.bmp, named in names.txt after their file names (&quot;7b=Grandpa&quot;). Every face needs its partner: with fewer readable pictures in FOLDER nothing is written. FOLDER may be neither PICTURES_FOLDER nor the folder the set goes into.</source>
        <translation>Her resme, çiftinin öbür kartında görünen bir eş resim verir: FOLDER’daki okunabilen ilk %1 resim, aynı doğal sırayla 1b.bmp ile %1b.bmp arasındaki dosyalar olur ve names.txt’de dosya adlarıyla adlandırılır (“7b=Dede”). Her resmin kendi eşine ihtiyacı vardır: FOLDER’da daha az okunabilir resim varsa hiçbir şey yazılmaz. FOLDER, PICTURES_FOLDER ya da setin gideceği klasör olamaz.</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Please reinstall Tavilo</source>
        <translation>Lütfen Tavilo’yu yeniden kur</translation>
    </message>
    <message>
        <source>Tavilo: Error!</source>
        <translation>Tavilo: hata!</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>ERROR</source>
        <translation>HATA</translation>
    </message>
    <message>
        <source>The picture set &quot;%1&quot; cannot be opened: %2</source>
        <translation>“%1” resim seti açılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>OwnSets</name>
    <message>
        <source>Tavilo comes with a set named &quot;%1&quot;, which Options would list instead of yours</source>
        <translation>Tavilo’da zaten “%1” adlı bir set var ve Seçenekler seninkinin yerine onu gösterirdi</translation>
    </message>
    <message>
        <source>you have a set named &quot;%1&quot; already</source>
        <translation>zaten “%1” adlı bir setin var</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>“%1” dosyası açılamıyor. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>“%1” dosyası okunamıyor. %2</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <translation>Oyuncu %1</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>Kazanan: %1!</translation>
    </message>
    <message>
        <source>A draw: %1 share the highest score!</source>
        <translation>Berabere! En yüksek puanı paylaşanlar: %1.</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1: %2 puan</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Normal bir dosya değil</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation>Dosya %1 bayttan büyük</translation>
    </message>
</context>
<context>
    <name>SetMaker</name>
    <message>
        <source>the picture is %1 x %2 pixels, too large to read (a %3 picture may have at most %4 pixels a side and %5 million in all)</source>
        <translation>resim %1 x %2 piksel, okunamayacak kadar büyük (bir %3 resmin kenarı en çok %4 piksel, toplamı en çok %5 milyon olabilir)</translation>
    </message>
    <message>
        <source>progressive JPEG</source>
        <translation>aşamalı JPEG</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels in %3 scans, too many to read (a JPEG of this size may have at most %4 scans)</source>
        <translation>resim %1 x %2 piksel ve %3 taramalı; okunamayacak kadar çok tarama (bu boyuttaki bir JPEG en çok %4 tarama içerebilir)</translation>
    </message>
    <message>
        <source>not a picture in a format this program reads</source>
        <translation>bu programın okuduğu bir biçimde resim değil</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short (%1)</source>
        <translation>resim bozuk ya da yarım (%1)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>resim yok</translation>
    </message>
    <message>
        <source>a set needs a name</source>
        <translation>bir setin adı olmalı</translation>
    </message>
    <message>
        <source>a name beginning with &quot;.&quot; is hidden from the game&apos;s list of sets</source>
        <translation>“.” ile başlayan bir ad oyunun set listesinde gizli kalır</translation>
    </message>
    <message>
        <source>a folder name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>bir klasör adı “/” ya da “\” içeremez</translation>
    </message>
    <message>
        <source>a folder name cannot hold control characters</source>
        <translation>bir klasör adı denetim karakterleri içeremez</translation>
    </message>
    <message>
        <source>a set&apos;s name cannot hold characters that change the direction of writing; letters of any script are welcome</source>
        <translation>bir setin adı yazı yönünü değiştiren karakterler içeremez; her alfabenin harfleri kullanılabilir</translation>
    </message>
    <message>
        <source>a set&apos;s name needs a visible character, or Options shows an empty entry</source>
        <translation>bir setin adında görünür bir karakter olmalı, yoksa Seçenekler boş bir satır gösterir</translation>
    </message>
    <message>
        <source>the name is %1 bytes long; a folder name holds at most %2</source>
        <translation>ad %1 bayt uzunluğunda; bir klasör adı en çok %2 bayt alır</translation>
    </message>
    <message>
        <source>%1 is no set folder; it is left as it is</source>
        <translation>%1 bir set klasörü değil; olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>%1 holds the photos the set is made of; it is left as it is</source>
        <translation>%1 setin yapıldığı fotoğrafları içeriyor; olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is</source>
        <translation>%1 okunamıyor; olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>%1 holds %2, which no picture set of this program holds; only a set it made is replaced, and this folder is left as it is</source>
        <translation>%1 içinde bu programın hiçbir resim setinde olmayan %2 var; yalnızca programın yaptığı bir set değiştirilir, bu klasör olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>%1 diye bir klasör yok</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 bir klasör değil</translation>
    </message>
    <message>
        <source>cannot read the folder %1</source>
        <translation>%1 klasörü okunamıyor</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>açılamıyor: %1</translation>
    </message>
    <message>
        <source>an SVG drawing is not read, as it may bring in other files</source>
        <translation>SVG çizimi okunmaz, çünkü başka dosyaları içeri alabilir</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>resim yarım</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>bir setin adı “%1” olamaz: %2</translation>
    </message>
    <message>
        <source>a set needs %1 faces</source>
        <translation>bir set %1 resim ister</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>%1 klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>a set named &quot;%1&quot; is already in %2</source>
        <translation>%2 içinde zaten “%1” adlı bir set var</translation>
    </message>
    <message>
        <source>cannot write into the folder %1</source>
        <translation>%1 klasörüne yazılamıyor</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>durduruldu</translation>
    </message>
    <message>
        <source>cannot replace the set %1</source>
        <translation>%1 seti değiştirilemiyor</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1</source>
        <translation>set %1 olarak yerine konamıyor</translation>
    </message>
    <message>
        <source>%1 lacks %2, which every picture set holds; only a whole set is replaced, and this folder is left as it is</source>
        <translation>%1 içinde her resim setinde bulunan %2 yok; yalnızca eksiksiz bir set değiştirilir, bu klasör olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>%1 belongs to another user; it is left as it is</source>
        <translation>%1 başka bir kullanıcıya ait; olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>%1 klasörü oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1: %2</source>
        <translation>%1 klasörüne yazılamıyor: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was to be written, was moved or replaced by someone else</source>
        <translation>setin yazılacağı %1 klasörü başka biri tarafından taşındı ya da değiştirildi</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was written, was moved or replaced by someone else</source>
        <translation>setin yazıldığı %1 klasörü başka biri tarafından taşındı ya da değiştirildi</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1: %2</source>
        <translation>set %1 olarak yerine konamıyor: %2</translation>
    </message>
    <message>
        <source>the set %1 was moved or replaced by someone else; it is left as it is</source>
        <translation>%1 seti başka biri tarafından taşındı ya da değiştirildi; olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed (%2) and stays in %3</source>
        <translation>set %1 olarak yerine kondu, ama eski set silinemedi (%2) ve %3 içinde duruyor</translation>
    </message>
    <message>
        <source>cannot remove the set %1 to replace it: %2; it is left as it is</source>
        <translation>%1 seti, yerine yenisini koymak için silinemiyor: %2; olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed and stays in %2</source>
        <translation>set %1 olarak yerine kondu, ama eski set silinemedi ve %2 içinde duruyor</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>adı geçerli UTF-8 değil, bu yüzden adıyla açılamıyor; kullanmak için adını değiştir</translation>
    </message>
    <message>
        <source>%1 of the %2 pictures needed: the folder holds no more pictures.</source>
        <translation>Gereken %2 resimden %1 tanesi var: klasörde başka resim yok.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %2 pictures needed: these %n files could not be read:</source>
        <translation>
            <numerusform>Gereken %2 resimden %1 tanesi var: şu %n dosya okunamadı:</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot use %1 as the back: %2</source>
        <translation>%1 arka olarak kullanılamıyor: %2</translation>
    </message>
    <message>
        <source>the folder of partner pictures %1 may be neither the folder of photos nor the folder the set goes into</source>
        <translation>eş resimlerin klasörü %1, fotoğrafların klasörü ya da setin gideceği klasör olamaz</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Tavilo v%1
Copyright © 2026 Tavilo developers</source>
        <translation>Tavilo v%1
© 2026 Tavilo geliştiricileri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TBoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>Oyun tahtası</translation>
    </message>
    <message>
        <source>36 tiles in six rows of six. The arrow keys move between the tiles, Space or Enter turns one up; F4 shows where a partner lies.</source>
        <translation>Altışar karttan altı satırda 36 kart. Ok tuşlarıyla kartlar arasında gezinirsin, Boşluk ya da Enter birini açar; F4 eşinin nerede olduğunu gösterir.</translation>
    </message>
    <message>
        <source>Tile %1, empty</source>
        <translation>Kart %1, boş</translation>
    </message>
    <message>
        <source>Tile %1, face down</source>
        <translation>Kart %1, kapalı</translation>
    </message>
    <message>
        <source>Tile %1, %2, matched</source>
        <translation>Kart %1, %2, eşlendi</translation>
    </message>
    <message>
        <source>Tile %1, %2</source>
        <translation>Kart %1, %2</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Satır %1, sütun %2</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>Puan: %1</translation>
    </message>
    <message>
        <source>Hint: tile %1</source>
        <translation>İpucu: kart %1</translation>
    </message>
    <message>
        <source>Hint: tiles %1 and %2</source>
        <translation>İpucu: kart %1 ve %2</translation>
    </message>
    <message>
        <source>New game, Points %1</source>
        <translation>Yeni oyun, puan: %1</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. Points %3</source>
        <translation>Kart %1, %2, eşleşti! Puan: %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. Points %3</source>
        <translation>Kart %1, %2, eşleşmedi. Puan: %3</translation>
    </message>
    <message>
        <source>The hint cost %1 points. Points %2</source>
        <translation>İpucu %1 puana mal oldu. Puan: %2</translation>
    </message>
    <message>
        <source>All pairs found. Your final score: %1 points.</source>
        <translation>Tüm eşler bulundu! Son puanın: %1.</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. %3, points %4</source>
        <translation>Kart %1, %2, eşleşti! %3, puan: %4</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. %3, points %4</source>
        <translation>Kart %1, %2, eşleşmedi. %3, puan: %4</translation>
    </message>
    <message>
        <source>The hint cost %1 points. %2, points %3</source>
        <translation>İpucu %1 puana mal oldu. %2, puan: %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 points</source>
        <translation>Sıra: %1, %2 puan</translation>
    </message>
    <message>
        <source>All pairs found. %1 wins with %2 points.</source>
        <translation>Tüm eşler bulundu! Kazanan: %1, %2 puan.</translation>
    </message>
    <message>
        <source>All pairs found. A draw: %1 share the highest score, %2 points.</source>
        <translation>Tüm eşler bulundu! Berabere; %2 puanla en yüksek puanı paylaşanlar: %1.</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 puan</translation>
    </message>
    <message>
        <source>New game, Points %1. The frame is on tile %2</source>
        <translation>Yeni oyun, puan: %1. Çerçeve kart %2 üzerinde</translation>
    </message>
    <message>
        <source>Edge of the board, tile %1</source>
        <translation>Oyun tahtasının kenarı, kart %1</translation>
    </message>
    <message>
        <source>the word %1</source>
        <translation>%1 kelimesi</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>%1 resmi</translation>
    </message>
</context>
<context>
    <name>TLeadersWaitNotice</name>
    <message>
        <source>Waiting for another Tavilo game that is using the leaders table...</source>
        <translation>Rekorlar tablosunu kullanan başka bir Tavilo oyunu bekleniyor…</translation>
    </message>
</context>
<context>
    <name>TLeadersWindow</name>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>İsim</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Are you shure?</source>
        <translation>Rekorlar gerçekten silinsin mi?</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Enter, OK or a click anywhere closes the window.</source>
        <translation>Enter, Tamam ya da herhangi bir yere tıklamak pencereyi kapatır.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Points</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>Rekorlar</translation>
    </message>
    <message>
        <source>Show!</source>
        <translation>İpucu!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Tavilo hakkında</translation>
    </message>
    <message>
        <source>Tavilo: %1</source>
        <translation>Tavilo: %1</translation>
    </message>
    <message>
        <source>Players…</source>
        <translation>Oyuncular…</translation>
    </message>
    <message>
        <source>Pictures and words</source>
        <translation>Resimler ve kelimeler</translation>
    </message>
    <message>
        <source>One tile of each pair shows its picture&apos;s name, to read.</source>
        <translation>Her çiftin bir kartı, okumak için resminin adını gösterir.</translation>
    </message>
    <message>
        <source>The picture set “%1” does not name all its pictures, so its pairs cannot be pictures and words.</source>
        <translation>“%1” setinde her resmin adı yok, bu yüzden çiftleri resim ve kelime olamaz.</translation>
    </message>
    <message>
        <source>Picture sets…</source>
        <translation>Resim setleri…</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>Input your name</source>
        <translation>Adını yaz</translation>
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
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TPictureSetsWindow</name>
    <message>
        <source>Choose a folder of photos</source>
        <translation>Bir fotoğraf klasörü seç</translation>
    </message>
    <message>
        <source>Give the tiles a back of your own picture? With No, a back is drawn for the set.</source>
        <translation>Kartların arkası için kendi resmin kullanılsın mı? Hayır dersen set için bir arka çizilir.</translation>
    </message>
    <message>
        <source>Back of the tiles</source>
        <translation>Kartların arkası</translation>
    </message>
    <message>
        <source>Choose a picture for the back</source>
        <translation>Arka için bir resim seç</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Resim setleri</translation>
    </message>
    <message>
        <source>Your picture sets:</source>
        <translation>Resim setlerin:</translation>
    </message>
    <message>
        <source>New from a folder…</source>
        <translation>Klasörden yeni…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Yeniden adlandır…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Your picture sets</source>
        <translation>Resim setlerin</translation>
    </message>
    <message>
        <source>Progress of the new set</source>
        <translation>Set oluşturma ilerlemesi</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>Yeni resim seti</translation>
    </message>
    <message>
        <source>Name of the new set:</source>
        <translation>Yeni setin adı:</translation>
    </message>
    <message>
        <source>Cannot name a set &quot;%1&quot;: %2</source>
        <translation>Bir setin adı “%1” olamaz: %2</translation>
    </message>
    <message>
        <source>Reading the photos of %1…</source>
        <translation>%1 içindeki fotoğraflar okunuyor…</translation>
    </message>
    <message>
        <source>Read photo %1 of %2: %3</source>
        <translation>%1. fotoğraf okundu (toplam %2): %3</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 atlandı: %2</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Set yazılıyor: %2 dosyadan %1</translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot;. Choose it in Options.</source>
        <translation>“%1” seti hazır. Onu Seçenekler’den seç.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Durduruldu; hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Hiçbir şey yazılmadı: %1</translation>
    </message>
    <message>
        <source>Rename picture set</source>
        <translation>Resim setini yeniden adlandır</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>“%1” için yeni ad:</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;; it is left as it is.</source>
        <translation>“%1”, “%2” olarak yeniden adlandırılamıyor; olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>“%1” artık “%2”.</translation>
    </message>
    <message>
        <source>Move the picture set &quot;%1&quot; to the trash? You can bring it back from there.</source>
        <translation>“%1” resim seti çöp kutusuna taşınsın mı? Oradan geri alabilirsin.</translation>
    </message>
    <message>
        <source>Remove picture set</source>
        <translation>Resim setini kaldır</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash; it is left as it is.</source>
        <translation>“%1” çöp kutusuna taşınamıyor; olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the trash.</source>
        <translation>“%1” çöp kutusunda.</translation>
    </message>
    <message>
        <source>Give each picture a partner from a second folder of photos, for the other tile of its pair? With No, both tiles of a pair show the same picture.</source>
        <translation>Her resme, çiftinin öbür kartı için ikinci bir fotoğraf klasöründen bir eş verilsin mi? Hayır dersen bir çiftin iki kartı da aynı resmi gösterir.</translation>
    </message>
    <message>
        <source>Partner pictures</source>
        <translation>Eş resimler</translation>
    </message>
    <message>
        <source>Choose the folder of partner pictures</source>
        <translation>Eş resimlerin klasörünü seç</translation>
    </message>
</context>
<context>
    <name>TPlayersWindow</name>
    <message>
        <source>Players</source>
        <translation>Oyuncular</translation>
    </message>
    <message>
        <source>One player plays alone; two to four take turns.</source>
        <translation>Tek oyuncu yalnız oynar; iki ila dört oyuncu sırayla oynar.</translation>
    </message>
    <message>
        <source>&amp;Number of players:</source>
        <translation>Oyuncu &amp;sayısı:</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>Oyuncu &amp;%1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TScoreboard</name>
    <message>
        <source>%1 %2 points</source>
        <translation>%1: %2 puan</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Oyuncular</translation>
    </message>
</context>
<context>
    <name>TileClick</name>
    <message>
        <source>Congratulations!!!</source>
        <translation>Tebrikler!!!</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>A memory game of pairs: turn up two tiles at a time; a pair stays up and earns 100 points, a mismatch costs 10 and turns back.</source>
        <translation>Bir hafıza oyunu: her seferinde iki kart aç; eşleşen çift açık kalır ve 100 puan kazandırır, eşleşmeyenler 10 puan götürür ve geri kapanır.</translation>
    </message>
    <message>
        <source>The points of the game in progress</source>
        <translation>Süren oyunun puanı</translation>
    </message>
    <message>
        <source>Leaders</source>
        <translation>Rekorlar</translation>
    </message>
    <message>
        <source>The ten best results</source>
        <translation>En iyi on sonuç</translation>
    </message>
    <message>
        <source>Rank, name and points</source>
        <translation>Sıra, isim ve puan</translation>
    </message>
    <message>
        <source>Empties the table once you confirm</source>
        <translation>Onayladığında tabloyu boşaltır</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Pencereyi kapatır</translation>
    </message>
    <message>
        <source>Your result reaches the ten best: type your name and press Enter.</source>
        <translation>Sonucun en iyi ona girdi: adını yaz ve Enter’a bas.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Adın</translation>
    </message>
    <message>
        <source>Up to 10 characters; Enter enters the result in the table</source>
        <translation>En çok 10 karakter; Enter sonucu tabloya yazar</translation>
    </message>
    <message>
        <source>The picture set and how long a mismatched pair stays face up. A change starts a new game when the window closes.</source>
        <translation>Resimler ve eşleşmeyen iki kartın ne kadar açık kalacağı. Bir değişiklik, pencere kapanınca yeni bir oyun başlatır.</translation>
    </message>
    <message>
        <source>Picture set: the pictures on the tiles</source>
        <translation>Resim seti: kartlardaki resimler</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Resim setleri</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>The set&apos;s pictures, one after another</source>
        <translation>Setin resimleri, birbiri ardına</translation>
    </message>
    <message>
        <source>Delay in milliseconds</source>
        <translation>Milisaniye cinsinden süre</translation>
    </message>
    <message>
        <source>How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50</source>
        <translation>Eşleşmeyen iki kartın ne kadar açık kalacağı, 50’lik adımlarla 0 ile 2000 ms arası</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>The program&apos;s name, version and maker</source>
        <translation>Programın adı, sürümü ve yapımcısı</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Tavilo hakkında</translation>
    </message>
    <message>
        <source>Tavilo&apos;s icon, a blue flower</source>
        <translation>Tavilo’nun simgesi, mavi bir çiçek</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>Yapımcıya e-posta yazar</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A picture set&apos;s name, its place in the list and the number of sets: &quot;Birds, 2 of 5&quot;</extracomment>
        <translation>%1, %3 içinden %2</translation>
    </message>
</context>
</TS>
