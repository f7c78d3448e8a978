<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>FaceNames</name>
    <message>
        <source>picture %1</source>
        <translation>صورة %1</translation>
    </message>
</context>
<context>
    <name>LeadersFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>تتعذّر الكتابة في الملف «‎%1‏». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>يتعذّر إنشاء الملف «‎%1‏». %2</translation>
    </message>
    <message>
        <source>A link to a file that is not the player&apos;s own</source>
        <translation>رابط إلى ملف لا يملكه اللاعب</translation>
    </message>
    <message>
        <source>A link that is not the player&apos;s own</source>
        <translation>رابط لا يملكه اللاعب</translation>
    </message>
</context>
<context>
    <name>MakeSet</name>
    <message>
        <source>Turns a folder of photos into a picture set for Tavilo, the memory game of pairs.</source>
        <translation>يحوّل مجلدًا من الصور الفوتوغرافية إلى مجموعة صور للعبة Tavilo، لعبة الذاكرة لمطابقة الأزواج.</translation>
    </message>
    <message>
        <source>It takes the first %1 pictures in PICTURES_FOLDER that it can read, in the natural order of their file names (2 before 10), turned upright as their EXIF orientation says. It reads these formats here: %2.</source>
        <translation>يأخذ أول %1 صورة يستطيع قراءتها في PICTURES_FOLDER، بالترتيب الطبيعي لأسماء ملفاتها (2 قبل 10)، ويُديرها إلى وضعها الصحيح وفق وسم الاتجاه EXIF. الصيغ التي يقرؤها هنا: %2.</translation>
    </message>
    <message>
        <source>Each picture is cropped to its centred square and scaled smoothly to %1 x %1 pixels. The set is written as the folder NAME holding 1.bmp to %2.bmp (24-bit BMP), the back of the tiles as Space.bmp, and names.txt, which names each face after its photo&apos;s file name without the extension (&quot;7=Grandma&quot;), for screen readers.</source>
        <translation>تُقصّ كل صورة إلى مربّعها الأوسط وتُحجَّم بسلاسة إلى ‎%1 x %1 بكسل. تُكتب المجموعة في المجلد NAME الذي يضم الملفات من ‎1.bmp إلى ‎%2.bmp (بصيغة BMP بعمق 24 بت)، وظهر البطاقات في Space.bmp، والملف names.txt الذي يسمّي كل وجه باسم ملف صورته دون الامتداد («7=جدّتي»)، من أجل قارئات الشاشة.</translation>
    </message>
    <message>
        <source>Folders and hidden files in PICTURES_FOLDER are passed over. A file that is no readable picture is named on standard error, with the reason, and skipped: so are FIFOs and devices, SVG drawings, and pictures larger than %1 pixels a side or %2 million in all. With fewer than %3 readable pictures nothing is written.</source>
        <translation>يتجاوز المجلدات والملفات المخفية في PICTURES_FOLDER. أما الملف الذي ليس صورة مقروءة فيُذكر في مجرى الأخطاء القياسي مع السبب، ثم يُتجاوز: وكذلك ملفات FIFO والأجهزة ورسوم SVG والصور التي يزيد ضلعها على %1 بكسل أو مجموع بكسلاتها على %2 مليون. إذا قلّ عدد الصور المقروءة عن %3 فلا يُكتب شيء.</translation>
    </message>
    <message>
        <source>The set is written to a hidden folder first and renamed into place once it is complete, so a failure, or Ctrl+C, leaves nothing behind. An existing set is never overwritten without --replace, and --replace replaces only a folder that holds nothing but a set&apos;s files, never the folder of the photos.</source>
        <translation>تُكتب المجموعة أولًا في مجلد مخفي ثم يُنقل إلى مكانه بإعادة تسميته حين تكتمل، فلا يترك الفشل أو Ctrl+C شيئًا وراءه. لا تُستبدل مجموعة موجودة أبدًا دون ‎--replace، ولا يستبدل ‎--replace إلا مجلدًا لا يحوي سوى ملفات مجموعة، ولا يستبدل مجلد الصور أبدًا.</translation>
    </message>
    <message>
        <source>Tavilo lists your sets in Options, after the sets that come with the game; a set named like one of those is not listed.</source>
        <translation>يعرض Tavilo مجموعاتك في الخيارات بعد المجموعات التي تأتي مع اللعبة؛ ولا تُعرض مجموعة تحمل اسم إحداها.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the set was written, 1 when nothing was written, 2 when the command line is wrong, 130 when stopped.</source>
        <translation>حالة الخروج: 0 إذا كُتبت المجموعة، و1 إذا لم يُكتب شيء، و2 إذا كان سطر الأوامر خاطئًا، و130 عند الإيقاف.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>الاستخدام:</translation>
    </message>
    <message>
        <source>Try &apos;tavilo-makeset --help&apos; for more information.</source>
        <translation>جرّب &apos;tavilo-makeset --help&apos; لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>The set&apos;s name as Options lists it; by default the name of PICTURES_FOLDER. It may not begin with &quot;.&quot;, hold &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 bytes.</source>
        <translation>اسم المجموعة كما تعرضه الخيارات؛ وهو افتراضيًا اسم PICTURES_FOLDER. لا يجوز أن يبدأ بـ «.» ولا أن يحوي «/» أو «\» أو محارف تحكّم، ولا أن يزيد طوله على %1 بايت.</translation>
    </message>
    <message>
        <source>The back of the tiles, made from PICTURE as the faces are. Without it a back is drawn in the style of the game&apos;s own sets.</source>
        <translation>ظهر البطاقات، يُصنع من PICTURE كما تُصنع الوجوه. من دونه يُرسم ظهر بأسلوب مجموعات اللعبة نفسها.</translation>
    </message>
    <message>
        <source>Gives each face a partner picture, which the other tile of its pair shows: the first %1 pictures of FOLDER that can be read, in the same natural order, become 1b.bmp to %1b.bmp, named in names.txt after their file names (&quot;7b=Grandpa&quot;). Every face needs its partner: with fewer readable pictures in FOLDER nothing is written. FOLDER may be neither PICTURES_FOLDER nor the folder the set goes into.</source>
        <translation>يعطي كل وجه صورة شريكة تعرضها البطاقة الأخرى من زوجه: أول %1 صورة يمكن قراءتها في FOLDER، بالترتيب الطبيعي نفسه، تصبح الملفات من 1b.bmp إلى %1b.bmp، وتُسمّى في names.txt بأسماء ملفاتها («7b=جدّي»). يحتاج كل وجه إلى شريكه: إذا قلّت الصور المقروءة في FOLDER عن ذلك فلا يُكتب شيء. لا يجوز أن يكون FOLDER هو PICTURES_FOLDER ولا المجلد الذي توضع فيه المجموعة.</translation>
    </message>
    <message>
        <source>Where the set goes, as FOLDER/NAME; made if missing. By default your own sets, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx when XDG_DATA_HOME is unset), here %1.</source>
        <translation>مكان المجموعة، على شكل FOLDER/NAME؛ يُنشأ إن لم يكن موجودًا. افتراضيًا مجموعاتك الخاصة، ‎$XDG_DATA_HOME/tavilo/Gfx (أو ‎~/.local/share/tavilo/Gfx إن لم يُضبط XDG_DATA_HOME)، وهو هنا ‎%1.</translation>
    </message>
    <message>
        <source>Replace a set of the same name in FOLDER, when it is a whole set and nothing else: Space.bmp, 1.bmp to %1.bmp, and names files (names.txt, names.de.txt).</source>
        <translation>يستبدل مجموعة بالاسم نفسه في FOLDER، إذا كانت مجموعة كاملة ولا شيء غيرها: Space.bmp والملفات من ‎1.bmp إلى ‎%1.bmp وملفات الأسماء (names.txt وnames.de.txt).</translation>
    </message>
    <message>
        <source>The folder of photos.</source>
        <translation>مجلد الصور.</translation>
    </message>
    <message>
        <source>which folder of pictures? Name it last.</source>
        <translation>أيّ مجلد صور؟ اذكره في آخر سطر الأوامر.</translation>
    </message>
    <message numerus="yes">
        <source>one folder of pictures at a time, not %n: %1</source>
        <translation>
            <numerusform>مجلد صور واحد في كل مرة، لا %n: %1</numerusform>
            <numerusform>مجلد صور واحد في كل مرة، لا %n: %1</numerusform>
            <numerusform>مجلد صور واحد في كل مرة، لا %n: %1</numerusform>
            <numerusform>مجلد صور واحد في كل مرة، لا %n: %1</numerusform>
            <numerusform>مجلد صور واحد في كل مرة، لا %n: %1</numerusform>
            <numerusform>مجلد صور واحد في كل مرة، لا %n: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>لا يمكن تسمية مجموعة «%1»: %2</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2 (the name is the folder&apos;s; choose another with --name)</source>
        <translation>لا يمكن تسمية مجموعة «%1»: %2 (الاسم هو اسم المجلد؛ اختر اسمًا آخر بالخيار ‎--name)</translation>
    </message>
    <message>
        <source>there is a set &quot;%1&quot; in %2 already; --replace replaces it</source>
        <translation>توجد مجموعة «%1» في ‎%2 من قبل؛ والخيار ‎--replace يستبدلها</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1؛ لم يُكتب شيء</translation>
    </message>
    <message>
        <source>stopped; nothing was written</source>
        <translation>توقّف؛ لم يُكتب شيء</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>تم تجاوز ‎%1: %2</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels; it will look blurred</source>
        <translation>أبعاد ‎%1 هي ‎%2 x %3 بكسل فقط؛ ستبدو ضبابية</translation>
    </message>
    <message>
        <source>[%1/%2] Reading %3</source>
        <translation>[%1/%2] قراءة %3</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>كتابة المجموعة: الملف %1 من %2</translation>
    </message>
    <message>
        <source>skipped %1: its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>تم تجاوز ‎%1: اسمه ليس UTF-8 صالحًا، فلا يمكن فتحه باسمه؛ أعد تسميته لتستخدمه</translation>
    </message>
    <message numerus="yes">
        <source>found %n readable picture(s) in %1, but a set needs %2; nothing was written</source>
        <translation>
            <numerusform>لا توجد في ‎%1 أي صورة مقروءة (%n)، والمجموعة تحتاج إلى %2؛ لم يُكتب شيء</numerusform>
            <numerusform>وُجدت صورة مقروءة واحدة (%n) في ‎%1، والمجموعة تحتاج إلى %2؛ لم يُكتب شيء</numerusform>
            <numerusform>وُجدت صورتان مقروءتان (%n) في ‎%1، والمجموعة تحتاج إلى %2؛ لم يُكتب شيء</numerusform>
            <numerusform>وُجدت %n صور مقروءة في ‎%1، والمجموعة تحتاج إلى %2؛ لم يُكتب شيء</numerusform>
            <numerusform>وُجدت %n صورة مقروءة في ‎%1، والمجموعة تحتاج إلى %2؛ لم يُكتب شيء</numerusform>
            <numerusform>وُجدت %n صورة مقروءة في ‎%1، والمجموعة تحتاج إلى %2؛ لم يُكتب شيء</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further file(s) were not used.</source>
        <translation>
            <numerusform>صُنعت المجموعة «%1» في ‎%2 من %3 صورة؛ ولم يبقَ أي ملف آخر دون استخدام (%n).</numerusform>
            <numerusform>صُنعت المجموعة «%1» في ‎%2 من %3 صورة؛ ولم يُستخدم ملف آخر واحد (%n).</numerusform>
            <numerusform>صُنعت المجموعة «%1» في ‎%2 من %3 صورة؛ ولم يُستخدم ملفان آخران (%n).</numerusform>
            <numerusform>صُنعت المجموعة «%1» في ‎%2 من %3 صورة؛ ولم تُستخدم %n ملفات أخرى.</numerusform>
            <numerusform>صُنعت المجموعة «%1» في ‎%2 من %3 صورة؛ ولم يُستخدم %n ملفًا آخر.</numerusform>
            <numerusform>صُنعت المجموعة «%1» في ‎%2 من %3 صورة؛ ولم يُستخدم %n ملف آخر.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures.</source>
        <translation>صُنعت المجموعة «%1» في ‎%2 من %3 صورة.</translation>
    </message>
    <message>
        <source>note: Tavilo comes with a set named &quot;%1&quot;, which Options lists instead of yours; --name gives yours another name.</source>
        <translation>ملاحظة: يأتي Tavilo مع مجموعة اسمها «%1»، وتعرضها الخيارات بدلًا من مجموعتك؛ يعطي الخيار ‎--name مجموعتك اسمًا آخر.</translation>
    </message>
    <message>
        <source>Choose it in Tavilo&apos;s Options.</source>
        <translation>اخترها من خيارات Tavilo.</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Please reinstall Tavilo</source>
        <translation>يُرجى إعادة تثبيت Tavilo</translation>
    </message>
    <message>
        <source>Tavilo: Error!</source>
        <translation>‏Tavilo: خطأ!</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>ERROR</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>The picture set &quot;%1&quot; cannot be opened: %2</source>
        <translation>تعذّر فتح مجموعة الصور «%1»: %2</translation>
    </message>
</context>
<context>
    <name>OwnSets</name>
    <message>
        <source>Tavilo comes with a set named &quot;%1&quot;, which Options would list instead of yours</source>
        <translation>يأتي Tavilo مع مجموعة اسمها «%1»، وستعرضها الخيارات بدلًا من مجموعتك</translation>
    </message>
    <message>
        <source>you have a set named &quot;%1&quot; already</source>
        <translation>لديك مجموعة اسمها «%1» من قبل</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>يتعذّر فتح الملف «‎%1‏». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>تتعذّر قراءة الملف «‎%1‏». %2</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <translation>اللاعب %1</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>الفوز من نصيب %1!</translation>
    </message>
    <message>
        <source>A draw: %1 share the highest score!</source>
        <translation>تعادل: أعلى نتيجة من نصيب %1!</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1: النقاط %2</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation>الملف أكبر من %1 بايت</translation>
    </message>
</context>
<context>
    <name>SetMaker</name>
    <message>
        <source>a set needs a name</source>
        <translation>المجموعة تحتاج إلى اسم</translation>
    </message>
    <message>
        <source>a name beginning with &quot;.&quot; is hidden from the game&apos;s list of sets</source>
        <translation>الاسم الذي يبدأ بـ «.» لا يظهر في قائمة المجموعات في اللعبة</translation>
    </message>
    <message>
        <source>a folder name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>لا يمكن أن يحوي اسم المجلد «/» أو «\»</translation>
    </message>
    <message>
        <source>a folder name cannot hold control characters</source>
        <translation>لا يمكن أن يحوي اسم المجلد محارف تحكّم</translation>
    </message>
    <message>
        <source>a set&apos;s name cannot hold characters that change the direction of writing; letters of any script are welcome</source>
        <translation>لا يمكن أن يحوي اسم المجموعة محارف تغيّر اتجاه الكتابة؛ أما الحروف فمرحّب بها من أي نظام كتابة</translation>
    </message>
    <message>
        <source>a set&apos;s name needs a visible character, or Options shows an empty entry</source>
        <translation>يحتاج اسم المجموعة إلى محرف ظاهر، وإلا عرضت الخيارات مدخلًا فارغًا</translation>
    </message>
    <message>
        <source>the name is %1 bytes long; a folder name holds at most %2</source>
        <translation>طول الاسم %1 بايت؛ واسم المجلد لا يتسع لأكثر من %2</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, too large to read (a %3 picture may have at most %4 pixels a side and %5 million in all)</source>
        <translation>أبعاد الصورة ‎%1 x %2 بكسل، وهي أكبر من أن تُقرأ (الحد الأقصى لصورة بصيغة %3 هو %4 بكسل للضلع و%5 مليون بكسل إجمالًا)</translation>
    </message>
    <message>
        <source>not a picture in a format this program reads</source>
        <translation>ليست صورة بصيغة يقرؤها هذا البرنامج</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short (%1)</source>
        <translation>الصورة تالفة أو مقطوعة (%1)</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>لا يوجد مجلد ‎%1</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>‏‎%1 ليس مجلدًا</translation>
    </message>
    <message>
        <source>cannot read the folder %1</source>
        <translation>تتعذّر قراءة المجلد ‎%1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>يتعذّر فتحه: %1</translation>
    </message>
    <message>
        <source>an SVG drawing is not read, as it may bring in other files</source>
        <translation>لا تُقرأ رسوم SVG، لأنها قد تجلب ملفات أخرى</translation>
    </message>
    <message>
        <source>progressive JPEG</source>
        <translation>JPEG تدريجي</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels in %3 scans, too many to read (a JPEG of this size may have at most %4 scans)</source>
        <translation>أبعاد الصورة ‎%1 x %2 بكسل وعدد مسحاتها %3، وهذا أكثر مما يمكن قراءته (الحد الأقصى لعدد مسحات JPEG بهذا الحجم هو %4)</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>توقّف</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>الصورة مقطوعة</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>اسمه ليس UTF-8 صالحًا، فلا يمكن فتحه باسمه؛ أعد تسميته لتستخدمه</translation>
    </message>
    <message>
        <source>%1 of the %2 pictures needed: the folder holds no more pictures.</source>
        <translation>%1 من أصل %2 صورة مطلوبة: لا يحوي المجلد صورًا أخرى.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %2 pictures needed: these %n files could not be read:</source>
        <translation>
            <numerusform>%1 من أصل %2 صورة مطلوبة: تعذّرت قراءة هذه الملفات (%n):</numerusform>
            <numerusform>%1 من أصل %2 صورة مطلوبة: تعذّرت قراءة هذا الملف (%n):</numerusform>
            <numerusform>%1 من أصل %2 صورة مطلوبة: تعذّرت قراءة هذين الملفين (%n):</numerusform>
            <numerusform>%1 من أصل %2 صورة مطلوبة: تعذّرت قراءة هذه الملفات الـ%n:</numerusform>
            <numerusform>%1 من أصل %2 صورة مطلوبة: تعذّرت قراءة هذه الملفات الـ%n:</numerusform>
            <numerusform>%1 من أصل %2 صورة مطلوبة: تعذّرت قراءة هذه الملفات الـ%n:</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>لا يمكن تسمية مجموعة «%1»: %2</translation>
    </message>
    <message>
        <source>a set named &quot;%1&quot; is already in %2</source>
        <translation>توجد مجموعة اسمها «%1» في ‎%2 من قبل</translation>
    </message>
    <message>
        <source>the folder of partner pictures %1 may be neither the folder of photos nor the folder the set goes into</source>
        <translation>مجلد الصور الشريكة ‎%1 لا يجوز أن يكون مجلد الصور ولا المجلد الذي توضع فيه المجموعة</translation>
    </message>
    <message>
        <source>cannot use %1 as the back: %2</source>
        <translation>لا يمكن استخدام ‎%1 ظهرًا للبطاقات: %2</translation>
    </message>
    <message>
        <source>%1 is no set folder; it is left as it is</source>
        <translation>‏‎%1 ليس مجلد مجموعة؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is</source>
        <translation>تتعذّر قراءة ‎%1؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>%1 holds %2, which no picture set of this program holds; only a set it made is replaced, and this folder is left as it is</source>
        <translation>يحوي ‎%1 الملف ‎%2، ولا تحوي مثله أي مجموعة صور من هذا البرنامج؛ لا تُستبدل إلا مجموعة صنعها البرنامج، ويُترك هذا المجلد كما هو</translation>
    </message>
    <message>
        <source>%1 lacks %2, which every picture set holds; only a whole set is replaced, and this folder is left as it is</source>
        <translation>يفتقر ‎%1 إلى ‎%2، الموجود في كل مجموعة صور؛ لا تُستبدل إلا مجموعة كاملة، ويُترك هذا المجلد كما هو</translation>
    </message>
    <message>
        <source>%1 belongs to another user; it is left as it is</source>
        <translation>‏‎%1 ملك لمستخدم آخر؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>%1 holds the photos the set is made of; it is left as it is</source>
        <translation>يحوي ‎%1 الصور التي تُصنع منها المجموعة؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>a set needs %1 faces</source>
        <translation>تحتاج المجموعة إلى %1 وجهًا</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>يتعذّر إنشاء المجلد ‎%1: %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1: %2</source>
        <translation>تتعذّر الكتابة في المجلد ‎%1: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was to be written, was moved or replaced by someone else</source>
        <translation>المجلد ‎%1، الذي كانت المجموعة ستُكتب فيه، نقله شخص آخر أو استبدله</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>تتعذّر كتابة ‎%1: %2</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>لا توجد صورة</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1: %2</source>
        <translation>يتعذّر وضع المجموعة في مكانها باسم ‎%1: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was written, was moved or replaced by someone else</source>
        <translation>المجلد ‎%1، الذي كُتبت فيه المجموعة، نقله شخص آخر أو استبدله</translation>
    </message>
    <message>
        <source>the set %1 was moved or replaced by someone else; it is left as it is</source>
        <translation>المجموعة ‎%1 نقلها شخص آخر أو استبدلها؛ تُركت كما هي</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed (%2) and stays in %3</source>
        <translation>المجموعة في مكانها باسم ‎%1، لكن تعذّرت إزالة المجموعة القديمة (%2) فبقيت في ‎%3</translation>
    </message>
    <message>
        <source>cannot remove the set %1 to replace it: %2; it is left as it is</source>
        <translation>تتعذّر إزالة المجموعة ‎%1 لاستبدالها: %2؛ تُركت كما هي</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>يتعذّر إنشاء المجلد ‎%1</translation>
    </message>
    <message>
        <source>cannot write into the folder %1</source>
        <translation>تتعذّر الكتابة في المجلد ‎%1</translation>
    </message>
    <message>
        <source>cannot replace the set %1</source>
        <translation>يتعذّر استبدال المجموعة ‎%1</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1</source>
        <translation>يتعذّر وضع المجموعة في مكانها باسم ‎%1</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed and stays in %2</source>
        <translation>المجموعة في مكانها باسم ‎%1، لكن تعذّرت إزالة المجموعة القديمة فبقيت في ‎%2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Tavilo v%1
Copyright © 2026 Tavilo developers</source>
        <translation>إصدار Tavilo %1
© 2026 مطوّرو Tavilo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>TBoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>36 tiles in six rows of six. The arrow keys move between the tiles, Space or Enter turns one up; F4 shows where a partner lies.</source>
        <translation>36 بطاقة في ستة صفوف، في كل صف ست. تنتقل بين البطاقات بمفاتيح الأسهم، وتكشف البطاقة بمفتاح المسافة أو Enter؛ ويُظهر F4 مكان البطاقة الشريكة.</translation>
    </message>
    <message>
        <source>Tile %1, empty</source>
        <translation>البطاقة %1، فارغة</translation>
    </message>
    <message>
        <source>Tile %1, face down</source>
        <translation>البطاقة %1، مخفيّة</translation>
    </message>
    <message>
        <source>Tile %1, %2, matched</source>
        <translation>البطاقة %1، %2، زوج مكتمل</translation>
    </message>
    <message>
        <source>Tile %1, %2</source>
        <translation>البطاقة %1، %2</translation>
    </message>
    <message>
        <source>the word %1</source>
        <translation>الكلمة %1</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>صورة %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>الصف %1، العمود %2</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>النقاط</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>النقاط %1</translation>
    </message>
    <message>
        <source>New game, Points %1</source>
        <translation>لعبة جديدة، النقاط %1</translation>
    </message>
    <message>
        <source>New game, Points %1. The frame is on tile %2</source>
        <translation>لعبة جديدة، النقاط %1. الإطار على البطاقة %2</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. Points %3</source>
        <translation>البطاقة %1، %2، زوج. النقاط %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. %3, points %4</source>
        <translation>البطاقة %1، %2، زوج. %3، النقاط %4</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. Points %3</source>
        <translation>البطاقة %1، %2، غير متطابقة. النقاط %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. %3, points %4</source>
        <translation>البطاقة %1، %2، غير متطابقة. %3، النقاط %4</translation>
    </message>
    <message>
        <source>Hint: tile %1</source>
        <translation>تلميح: البطاقة %1</translation>
    </message>
    <message>
        <source>Hint: tiles %1 and %2</source>
        <translation>تلميح: البطاقتان %1 و%2</translation>
    </message>
    <message>
        <source>The hint cost %1 points. Points %2</source>
        <translation>كلّف التلميح %1 نقطة. النقاط %2</translation>
    </message>
    <message>
        <source>The hint cost %1 points. %2, points %3</source>
        <translation>كلّف التلميح %1 نقطة. %2، النقاط %3</translation>
    </message>
    <message>
        <source>All pairs found. Your final score: %1 points.</source>
        <translation>وُجدت كل الأزواج. نقاطك النهائية: %1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 points</source>
        <translation>دور %1، النقاط %2</translation>
    </message>
    <message>
        <source>All pairs found. %1 wins with %2 points.</source>
        <translation>وُجدت كل الأزواج. الفوز من نصيب %1، والنقاط %2.</translation>
    </message>
    <message>
        <source>All pairs found. A draw: %1 share the highest score, %2 points.</source>
        <translation>وُجدت كل الأزواج. تعادل: أعلى نتيجة من نصيب %1، والنقاط %2.</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1، النقاط %2</translation>
    </message>
    <message>
        <source>Edge of the board, tile %1</source>
        <translation>حافة اللوحة، البطاقة %1</translation>
    </message>
</context>
<context>
    <name>TLeadersWaitNotice</name>
    <message>
        <source>Waiting for another Tavilo game that is using the leaders table...</source>
        <translation>بانتظار لعبة Tavilo أخرى تستخدم جدول أفضل النتائج…</translation>
    </message>
</context>
<context>
    <name>TLeadersWindow</name>
    <message>
        <source>Rank</source>
        <translation>المرتبة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>النقاط</translation>
    </message>
    <message>
        <source>Enter, OK or a click anywhere closes the window.</source>
        <translation>يغلق Enter أو «موافق» أو نقرة في أي مكان هذه النافذة.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Are you shure?</source>
        <translation>هل تريد حقًا مسح أفضل النتائج؟</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Points</source>
        <translation>النقاط</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>اللعبة</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>New</source>
        <translation>لعبة جديدة</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>أفضل النتائج</translation>
    </message>
    <message>
        <source>Show!</source>
        <translation>تلميح!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Players…</source>
        <translation>اللاعبون…</translation>
    </message>
    <message>
        <source>Pictures and words</source>
        <translation>صور وكلمات</translation>
    </message>
    <message>
        <source>Picture sets…</source>
        <translation>مجموعات الصور…</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>حول Tavilo</translation>
    </message>
    <message>
        <source>Tavilo: %1</source>
        <translation>‏Tavilo: %1</translation>
    </message>
    <message>
        <source>One tile of each pair shows its picture&apos;s name, to read.</source>
        <translation>تُظهر بطاقة واحدة من كل زوج اسم صورتها لتقرأه.</translation>
    </message>
    <message>
        <source>The picture set “%1” does not name all its pictures, so its pairs cannot be pictures and words.</source>
        <translation>مجموعة الصور «%1» لا تسمّي كل صورها، فلا يمكن أن تكون أزواجها صورًا وكلمات.</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>Input your name</source>
        <translation>اكتب اسمك</translation>
    </message>
</context>
<context>
    <name>TOptionsWindow</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 مللي ثانية</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>مجموعة الصور</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>المهلة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>TPictureSetsWindow</name>
    <message>
        <source>Choose a folder of photos</source>
        <translation>اختر مجلد صور</translation>
    </message>
    <message>
        <source>Give the tiles a back of your own picture? With No, a back is drawn for the set.</source>
        <translation>هل تريد أن يكون ظهر البطاقات صورة من اختيارك؟ إذا اخترت «لا» يُرسم ظهر للمجموعة.</translation>
    </message>
    <message>
        <source>Back of the tiles</source>
        <translation>ظهر البطاقات</translation>
    </message>
    <message>
        <source>Choose a picture for the back</source>
        <translation>اختر صورة للظهر</translation>
    </message>
    <message>
        <source>Give each picture a partner from a second folder of photos, for the other tile of its pair? With No, both tiles of a pair show the same picture.</source>
        <translation>هل تريد أن تعطي كل صورة صورةً شريكة من مجلد صور ثانٍ، للبطاقة الأخرى من زوجها؟ إذا اخترت «لا» تعرض بطاقتا الزوج الصورة نفسها.</translation>
    </message>
    <message>
        <source>Partner pictures</source>
        <translation>الصور الشريكة</translation>
    </message>
    <message>
        <source>Choose the folder of partner pictures</source>
        <translation>اختر مجلد الصور الشريكة</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>مجموعات الصور</translation>
    </message>
    <message>
        <source>Your picture sets:</source>
        <translation>مجموعات صورك:</translation>
    </message>
    <message>
        <source>New from a folder…</source>
        <translation>جديدة من مجلد…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>إعادة تسمية…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Your picture sets</source>
        <translation>مجموعات صورك</translation>
    </message>
    <message>
        <source>Progress of the new set</source>
        <translation>تقدّم المجموعة الجديدة</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>مجموعة صور جديدة</translation>
    </message>
    <message>
        <source>Name of the new set:</source>
        <translation>اسم المجموعة الجديدة:</translation>
    </message>
    <message>
        <source>Cannot name a set &quot;%1&quot;: %2</source>
        <translation>لا يمكن تسمية مجموعة «%1»: %2</translation>
    </message>
    <message>
        <source>Reading the photos of %1…</source>
        <translation>جارٍ قراءة صور ‎%1…</translation>
    </message>
    <message>
        <source>Read photo %1 of %2: %3</source>
        <translation>قُرئت الصورة %1 من %2: ‎%3</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>تم تجاوز ‎%1: %2</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>كتابة المجموعة: الملف %1 من %2</translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot;. Choose it in Options.</source>
        <translation>صُنعت المجموعة «%1». اخترها من الخيارات.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>توقّف؛ لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>لم يُكتب شيء: %1</translation>
    </message>
    <message>
        <source>Rename picture set</source>
        <translation>إعادة تسمية مجموعة الصور</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>الاسم الجديد لـ «%1»:</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;; it is left as it is.</source>
        <translation>تتعذّر إعادة تسمية «%1» إلى «%2»؛ تُركت كما هي.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>أصبحت «%1» الآن «%2».</translation>
    </message>
    <message>
        <source>Move the picture set &quot;%1&quot; to the trash? You can bring it back from there.</source>
        <translation>هل تريد نقل مجموعة الصور «%1» إلى المهملات؟ يمكنك استعادتها من هناك.</translation>
    </message>
    <message>
        <source>Remove picture set</source>
        <translation>إزالة مجموعة الصور</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash; it is left as it is.</source>
        <translation>يتعذّر نقل «%1» إلى المهملات؛ تُركت كما هي.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the trash.</source>
        <translation>نُقلت «%1» إلى المهملات.</translation>
    </message>
</context>
<context>
    <name>TPlayersWindow</name>
    <message>
        <source>Players</source>
        <translation>اللاعبون</translation>
    </message>
    <message>
        <source>One player plays alone; two to four take turns.</source>
        <translation>يلعب لاعب واحد وحده؛ ويتناوب من اثنين إلى أربعة لاعبين.</translation>
    </message>
    <message>
        <source>&amp;Number of players:</source>
        <translation>&amp;عدد اللاعبين:</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>اللاعب &amp;%1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TScoreboard</name>
    <message>
        <source>Players</source>
        <translation>اللاعبون</translation>
    </message>
    <message>
        <source>%1 %2 points</source>
        <translation>%1: %2 نقطة</translation>
    </message>
</context>
<context>
    <name>TileClick</name>
    <message>
        <source>Congratulations!!!</source>
        <translation>تهانينا!!!</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>The program&apos;s name, version and maker</source>
        <translation>اسم البرنامج وإصداره وصانعه</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>حول Tavilo</translation>
    </message>
    <message>
        <source>Tavilo&apos;s icon, a blue flower</source>
        <translation>أيقونة Tavilo، زهرة زرقاء</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>يكتب رسالة بريد إلى الصانع</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>يغلق النافذة</translation>
    </message>
    <message>
        <source>A memory game of pairs: turn up two tiles at a time; a pair stays up and earns 100 points, a mismatch costs 10 and turns back.</source>
        <translation>لعبة ذاكرة لمطابقة الأزواج: اكشف بطاقتين في كل مرة؛ الزوج يبقى مكشوفًا ويكسبك 100 نقطة، وعدم التطابق يكلّف 10 وتُخفى البطاقتان من جديد.</translation>
    </message>
    <message>
        <source>The points of the game in progress</source>
        <translation>نقاط اللعبة الجارية</translation>
    </message>
    <message>
        <source>Leaders</source>
        <translation>أفضل النتائج</translation>
    </message>
    <message>
        <source>The ten best results</source>
        <translation>أفضل عشر نتائج</translation>
    </message>
    <message>
        <source>Rank, name and points</source>
        <translation>المرتبة والاسم والنقاط</translation>
    </message>
    <message>
        <source>Empties the table once you confirm</source>
        <translation>يُفرغ الجدول بعد تأكيدك</translation>
    </message>
    <message>
        <source>Your result reaches the ten best: type your name and press Enter.</source>
        <translation>نتيجتك بين أفضل عشر نتائج: اكتب اسمك واضغط Enter.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Up to 10 characters; Enter enters the result in the table</source>
        <translation>حتى 10 محارف؛ يُدخل Enter النتيجة في الجدول</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A picture set&apos;s name, its place in the list and the number of sets: &quot;Birds, 2 of 5&quot;</extracomment>
        <translation>%1، %2 من %3</translation>
    </message>
    <message>
        <source>The picture set and how long a mismatched pair stays face up. A change starts a new game when the window closes.</source>
        <translation>مجموعة الصور والمدة التي يبقى فيها الزوج غير المتطابق مكشوفًا. يبدأ أي تغيير لعبة جديدة عند إغلاق النافذة.</translation>
    </message>
    <message>
        <source>Picture set: the pictures on the tiles</source>
        <translation>مجموعة الصور: الصور التي على البطاقات</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>مجموعات الصور</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>The set&apos;s pictures, one after another</source>
        <translation>صور المجموعة، واحدة تلو الأخرى</translation>
    </message>
    <message>
        <source>Delay in milliseconds</source>
        <translation>المهلة بالمللي ثانية</translation>
    </message>
    <message>
        <source>How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50</source>
        <translation>المدة التي يبقى فيها الزوج غير المتطابق مكشوفًا، من 0 إلى 2000 مللي ثانية بخطوات قدرها 50</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>المهلة</translation>
    </message>
</context>
</TS>
