<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>FaceNames</name>
    <message>
        <source>picture %1</source>
        <translation>תמונה %1</translation>
    </message>
</context>
<context>
    <name>LeadersFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>לא ניתן לכתוב לקובץ &quot;‎%1‏&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>לא ניתן ליצור את הקובץ &quot;‎%1‏&quot;. %2</translation>
    </message>
    <message>
        <source>A link to a file that is not the player&apos;s own</source>
        <translation>קישור לקובץ שאינו שייך לשחקן</translation>
    </message>
    <message>
        <source>A link that is not the player&apos;s own</source>
        <translation>קישור שאינו שייך לשחקן</translation>
    </message>
</context>
<context>
    <name>MakeSet</name>
    <message>
        <source>Turns a folder of photos into a picture set for Tavilo, the memory game of pairs.</source>
        <translation>הופך תיקיית תמונות לערכת תמונות עבור Tavilo, משחק הזיכרון למציאת זוגות.</translation>
    </message>
    <message>
        <source>It takes the first %1 pictures in PICTURES_FOLDER that it can read, in the natural order of their file names (2 before 10), turned upright as their EXIF orientation says. It reads these formats here: %2.</source>
        <translation>לוקח את %1 התמונות הראשונות ב־PICTURES_FOLDER שהוא מצליח לקרוא, בסדר הטבעי של שמות הקבצים (2 לפני 10), ומיישר אותן לפי כיוון ה־EXIF שלהן. התבניות שהוא קורא כאן: %2.</translation>
    </message>
    <message>
        <source>Each picture is cropped to its centred square and scaled smoothly to %1 x %1 pixels. The set is written as the folder NAME holding 1.bmp to %2.bmp (24-bit BMP), the back of the tiles as Space.bmp, and names.txt, which names each face after its photo&apos;s file name without the extension (&quot;7=Grandma&quot;), for screen readers.</source>
        <translation>כל תמונה נחתכת לריבוע שבמרכזה ומותאמת בצורה חלקה לגודל ‎%1 x %1 פיקסלים. הערכה נכתבת כתיקייה NAME שמכילה את ‎1.bmp עד ‎%2.bmp (BMP של 24 סיביות), את גב הקלפים בשם Space.bmp ואת names.txt, שנותן לכל פנים את שם קובץ התמונה שלהן בלי הסיומת (&quot;7=סבתא&quot;), עבור קוראי מסך.</translation>
    </message>
    <message>
        <source>Folders and hidden files in PICTURES_FOLDER are passed over. A file that is no readable picture is named on standard error, with the reason, and skipped: so are FIFOs and devices, SVG drawings, and pictures larger than %1 pixels a side or %2 million in all. With fewer than %3 readable pictures nothing is written.</source>
        <translation>תיקיות וקבצים מוסתרים ב־PICTURES_FOLDER מדולגים. קובץ שאינו תמונה קריאה מדווח בפלט השגיאות התקני, עם הסיבה, ומדולג: כך גם FIFO והתקנים, שרטוטי SVG ותמונות שצלען גדולה מ־%1 פיקסלים או שגודלן הכולל עולה על %2 מיליון. אם יש פחות מ־%3 תמונות קריאות, שום דבר לא נכתב.</translation>
    </message>
    <message>
        <source>The set is written to a hidden folder first and renamed into place once it is complete, so a failure, or Ctrl+C, leaves nothing behind. An existing set is never overwritten without --replace, and --replace replaces only a folder that holds nothing but a set&apos;s files, never the folder of the photos.</source>
        <translation>הערכה נכתבת תחילה לתיקייה מוסתרת ומועברת למקומה בשינוי שם רק כשהיא שלמה, כך שכשל או Ctrl+C אינם משאירים דבר. ערכה קיימת לעולם אינה נדרסת בלי ‎--replace, ו־‎--replace מחליף רק תיקייה שאין בה דבר מלבד קובצי ערכה, ולעולם לא את תיקיית התמונות.</translation>
    </message>
    <message>
        <source>Tavilo lists your sets in Options, after the sets that come with the game; a set named like one of those is not listed.</source>
        <translation>Tavilo מציג את הערכות שלך באפשרויות, אחרי הערכות שמגיעות עם המשחק; ערכה ששמה כשם אחת מהן אינה מוצגת.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the set was written, 1 when nothing was written, 2 when the command line is wrong, 130 when stopped.</source>
        <translation>מצב יציאה: 0 כשהערכה נכתבה, 1 כששום דבר לא נכתב, 2 כששורת הפקודה שגויה, 130 כשהפעולה נעצרה.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>שימוש:</translation>
    </message>
    <message>
        <source>Try &apos;tavilo-makeset --help&apos; for more information.</source>
        <translation>למידע נוסף: &apos;tavilo-makeset --help&apos;.</translation>
    </message>
    <message>
        <source>The set&apos;s name as Options lists it; by default the name of PICTURES_FOLDER. It may not begin with &quot;.&quot;, hold &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 bytes.</source>
        <translation>שם הערכה כפי שהוא מופיע באפשרויות; כברירת מחדל, שם התיקייה PICTURES_FOLDER. אסור שיתחיל ב־&quot;.&quot;, שיכיל &quot;/&quot;, &quot;\&quot; או תווי בקרה, או שיהיה ארוך מ־%1 בתים.</translation>
    </message>
    <message>
        <source>The back of the tiles, made from PICTURE as the faces are. Without it a back is drawn in the style of the game&apos;s own sets.</source>
        <translation>גב הקלפים, שנוצר מ־PICTURE כמו הפנים. בלעדיו מצויר גב בסגנון הערכות של המשחק עצמו.</translation>
    </message>
    <message>
        <source>Gives each face a partner picture, which the other tile of its pair shows: the first %1 pictures of FOLDER that can be read, in the same natural order, become 1b.bmp to %1b.bmp, named in names.txt after their file names (&quot;7b=Grandpa&quot;). Every face needs its partner: with fewer readable pictures in FOLDER nothing is written. FOLDER may be neither PICTURES_FOLDER nor the folder the set goes into.</source>
        <translation>נותן לכל פנים תמונת בן זוג, שהקלף השני של הזוג מציג: %1 התמונות הקריאות הראשונות ב־FOLDER, באותו סדר טבעי, הופכות ל־1b.bmp עד %1b.bmp ומקבלות ב־names.txt את שמות הקבצים שלהן (&quot;7b=סבא&quot;). לכל פנים נחוץ בן זוג: אם יש ב־FOLDER פחות תמונות קריאות, שום דבר לא נכתב. FOLDER אינו יכול להיות PICTURES_FOLDER ולא התיקייה שבה תיווצר הערכה.</translation>
    </message>
    <message>
        <source>Where the set goes, as FOLDER/NAME; made if missing. By default your own sets, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx when XDG_DATA_HOME is unset), here %1.</source>
        <translation>היכן תיווצר הערכה, בתור FOLDER/NAME; התיקייה נוצרת אם אינה קיימת. כברירת מחדל, הערכות שלך, ‎$XDG_DATA_HOME/tavilo/Gfx (‏‎~/.local/share/tavilo/Gfx כאשר XDG_DATA_HOME אינו מוגדר), כאן ‎%1.</translation>
    </message>
    <message>
        <source>Replace a set of the same name in FOLDER, when it is a whole set and nothing else: Space.bmp, 1.bmp to %1.bmp, and names files (names.txt, names.de.txt).</source>
        <translation>החלפת ערכה באותו שם ב־FOLDER, כשהיא ערכה שלמה ותו לא: Space.bmp, ‎1.bmp עד ‎%1.bmp וקובצי שמות (names.txt, ‏names.de.txt).</translation>
    </message>
    <message>
        <source>The folder of photos.</source>
        <translation>תיקיית התמונות.</translation>
    </message>
    <message>
        <source>which folder of pictures? Name it last.</source>
        <translation>איזו תיקיית תמונות? יש לציין אותה אחרונה.</translation>
    </message>
    <message numerus="yes">
        <source>one folder of pictures at a time, not %n: %1</source>
        <translation>
            <numerusform>תיקיית תמונות אחת בכל פעם, לא %n: %1</numerusform>
            <numerusform>תיקיית תמונות אחת בכל פעם, לא %n: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>לא ניתן לקרוא לערכה &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2 (the name is the folder&apos;s; choose another with --name)</source>
        <translation>לא ניתן לקרוא לערכה &quot;%1&quot;: %2 (זה שם התיקייה; אפשר לבחור שם אחר עם ‎--name)</translation>
    </message>
    <message>
        <source>there is a set &quot;%1&quot; in %2 already; --replace replaces it</source>
        <translation>כבר יש ערכה &quot;%1&quot; ב־‎%2; האפשרות ‎--replace מחליפה אותה</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; שום דבר לא נכתב</translation>
    </message>
    <message>
        <source>stopped; nothing was written</source>
        <translation>נעצר; שום דבר לא נכתב</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>‏‎%1 דולג: %2</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels; it will look blurred</source>
        <translation>הגודל של ‎%1 הוא רק ‎%2 x %3 פיקסלים; התמונה תיראה מטושטשת</translation>
    </message>
    <message>
        <source>[%1/%2] Reading %3</source>
        <translation>[%1/%2] קריאת %3</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>כתיבת הערכה: %1 מתוך %2 קבצים</translation>
    </message>
    <message>
        <source>skipped %1: its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>‏‎%1 דולג: שמו אינו UTF-8 תקין, ולכן אי אפשר לפתוח אותו לפי שם; כדי להשתמש בו יש לשנות את שמו</translation>
    </message>
    <message numerus="yes">
        <source>found %n readable picture(s) in %1, but a set needs %2; nothing was written</source>
        <translation>
            <numerusform>נמצאה ב־‎%1 תמונה קריאה אחת (%n), אבל ערכה צריכה %2; שום דבר לא נכתב</numerusform>
            <numerusform>נמצאו ב־‎%1 ‏%n תמונות קריאות, אבל ערכה צריכה %2; שום דבר לא נכתב</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further file(s) were not used.</source>
        <translation>
            <numerusform>הערכה &quot;%1&quot; נוצרה ב־‎%2 מ־%3 תמונות; קובץ נוסף אחד (%n) לא נוצל.</numerusform>
            <numerusform>הערכה &quot;%1&quot; נוצרה ב־‎%2 מ־%3 תמונות; %n קבצים נוספים לא נוצלו.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures.</source>
        <translation>הערכה &quot;%1&quot; נוצרה ב־‎%2 מ־%3 תמונות.</translation>
    </message>
    <message>
        <source>note: Tavilo comes with a set named &quot;%1&quot;, which Options lists instead of yours; --name gives yours another name.</source>
        <translation>הערה: Tavilo מגיע עם ערכה בשם &quot;%1&quot;, והאפשרויות מציגות אותה במקום שלך; עם ‎--name אפשר לתת לשלך שם אחר.</translation>
    </message>
    <message>
        <source>Choose it in Tavilo&apos;s Options.</source>
        <translation>אפשר לבחור בה באפשרויות של Tavilo.</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Please reinstall Tavilo</source>
        <translation>נא להתקין מחדש את Tavilo</translation>
    </message>
    <message>
        <source>Tavilo: Error!</source>
        <translation>‏Tavilo: שגיאה!</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>ERROR</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>The picture set &quot;%1&quot; cannot be opened: %2</source>
        <translation>לא ניתן לפתוח את ערכת התמונות &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>OwnSets</name>
    <message>
        <source>Tavilo comes with a set named &quot;%1&quot;, which Options would list instead of yours</source>
        <translation>Tavilo מגיע עם ערכה בשם &quot;%1&quot;, והאפשרויות יציגו אותה במקום שלך</translation>
    </message>
    <message>
        <source>you have a set named &quot;%1&quot; already</source>
        <translation>כבר יש לך ערכה בשם &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>לא ניתן לפתוח את הקובץ &quot;‎%1‏&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>לא ניתן לקרוא את הקובץ &quot;‎%1‏&quot;. %2</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <translation>שחקן %1</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>הניצחון של %1!</translation>
    </message>
    <message>
        <source>A draw: %1 share the highest score!</source>
        <translation>תיקו: התוצאה הגבוהה ביותר משותפת ל־%1!</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1: %2 נקודות</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation>הקובץ גדול מ־%1 בתים</translation>
    </message>
</context>
<context>
    <name>SetMaker</name>
    <message>
        <source>a set needs a name</source>
        <translation>לערכה נחוץ שם</translation>
    </message>
    <message>
        <source>a name beginning with &quot;.&quot; is hidden from the game&apos;s list of sets</source>
        <translation>שם שמתחיל ב־&quot;.&quot; מוסתר מרשימת הערכות של המשחק</translation>
    </message>
    <message>
        <source>a folder name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>שם תיקייה אינו יכול להכיל &quot;/&quot; או &quot;\&quot;</translation>
    </message>
    <message>
        <source>a folder name cannot hold control characters</source>
        <translation>שם תיקייה אינו יכול להכיל תווי בקרה</translation>
    </message>
    <message>
        <source>a set&apos;s name cannot hold characters that change the direction of writing; letters of any script are welcome</source>
        <translation>שם ערכה אינו יכול להכיל תווים שמשנים את כיוון הכתיבה; אותיות מכל כתב יתקבלו בברכה</translation>
    </message>
    <message>
        <source>a set&apos;s name needs a visible character, or Options shows an empty entry</source>
        <translation>שם ערכה צריך תו גלוי אחד לפחות, אחרת האפשרויות יציגו שורה ריקה</translation>
    </message>
    <message>
        <source>the name is %1 bytes long; a folder name holds at most %2</source>
        <translation>אורך השם %1 בתים; שם תיקייה מכיל לכל היותר %2</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, too large to read (a %3 picture may have at most %4 pixels a side and %5 million in all)</source>
        <translation>התמונה בגודל ‎%1 x %2 פיקסלים, גדולה מכדי לקרוא אותה (לתמונה בתבנית %3 מותרים לכל היותר %4 פיקסלים בצלע ו־%5 מיליון בסך הכול)</translation>
    </message>
    <message>
        <source>not a picture in a format this program reads</source>
        <translation>אינה תמונה בתבנית שהתוכנית הזאת קוראת</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short (%1)</source>
        <translation>התמונה פגומה או קטועה (%1)</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>אין תיקייה ‎%1</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>‏‎%1 אינו תיקייה</translation>
    </message>
    <message>
        <source>cannot read the folder %1</source>
        <translation>לא ניתן לקרוא את התיקייה ‎%1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>לא ניתן לפתוח: %1</translation>
    </message>
    <message>
        <source>an SVG drawing is not read, as it may bring in other files</source>
        <translation>שרטוט SVG אינו נקרא, כי הוא עלול לטעון קבצים אחרים</translation>
    </message>
    <message>
        <source>progressive JPEG</source>
        <translation>JPEG הדרגתי</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels in %3 scans, too many to read (a JPEG of this size may have at most %4 scans)</source>
        <translation>התמונה בגודל ‎%1 x %2 פיקסלים ב־%3 סריקות, יותר מדי כדי לקרוא אותה (ב־JPEG בגודל כזה מותרות לכל היותר %4 סריקות)</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>נעצר</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>התמונה קטועה</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>שמו אינו UTF-8 תקין, ולכן אי אפשר לפתוח אותו לפי שם; כדי להשתמש בו יש לשנות את שמו</translation>
    </message>
    <message>
        <source>%1 of the %2 pictures needed: the folder holds no more pictures.</source>
        <translation>%1 מתוך %2 התמונות הנחוצות: אין בתיקייה תמונות נוספות.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %2 pictures needed: these %n files could not be read:</source>
        <translation>
            <numerusform>%1 מתוך %2 התמונות הנחוצות: את הקובץ הזה (%n) לא ניתן היה לקרוא:</numerusform>
            <numerusform>%1 מתוך %2 התמונות הנחוצות: את %n הקבצים האלה לא ניתן היה לקרוא:</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>לא ניתן לקרוא לערכה &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>a set named &quot;%1&quot; is already in %2</source>
        <translation>ערכה בשם &quot;%1&quot; כבר קיימת ב־‎%2</translation>
    </message>
    <message>
        <source>the folder of partner pictures %1 may be neither the folder of photos nor the folder the set goes into</source>
        <translation>תיקיית תמונות בני הזוג ‎%1 אינה יכולה להיות תיקיית התמונות ולא התיקייה שבה תיווצר הערכה</translation>
    </message>
    <message>
        <source>cannot use %1 as the back: %2</source>
        <translation>לא ניתן להשתמש ב־‎%1 כגב הקלפים: %2</translation>
    </message>
    <message>
        <source>%1 is no set folder; it is left as it is</source>
        <translation>‏‎%1 אינו תיקיית ערכה; הוא נשאר כמו שהוא</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is</source>
        <translation>לא ניתן לקרוא את ‎%1; הוא נשאר כמו שהוא</translation>
    </message>
    <message>
        <source>%1 holds %2, which no picture set of this program holds; only a set it made is replaced, and this folder is left as it is</source>
        <translation>‏‎%1 מכיל את ‎%2, שאף ערכת תמונות של התוכנית אינה מכילה; מוחלפת רק ערכה שהיא יצרה, והתיקייה הזאת נשארת כמו שהיא</translation>
    </message>
    <message>
        <source>%1 lacks %2, which every picture set holds; only a whole set is replaced, and this folder is left as it is</source>
        <translation>ב־‎%1 חסר ‎%2, שנמצא בכל ערכת תמונות; מוחלפת רק ערכה שלמה, והתיקייה הזאת נשארת כמו שהיא</translation>
    </message>
    <message>
        <source>%1 belongs to another user; it is left as it is</source>
        <translation>‏‎%1 שייך למשתמש אחר; הוא נשאר כמו שהוא</translation>
    </message>
    <message>
        <source>%1 holds the photos the set is made of; it is left as it is</source>
        <translation>‏‎%1 מכיל את התמונות שמהן נוצרת הערכה; הוא נשאר כמו שהוא</translation>
    </message>
    <message>
        <source>a set needs %1 faces</source>
        <translation>לערכה נחוצים %1 פנים</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>לא ניתן ליצור את התיקייה ‎%1: %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1: %2</source>
        <translation>לא ניתן לכתוב לתיקייה ‎%1: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was to be written, was moved or replaced by someone else</source>
        <translation>התיקייה ‎%1, שאליה הייתה אמורה להיכתב הערכה, הועברה או הוחלפה בידי מישהו אחר</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>לא ניתן לכתוב את ‎%1: %2</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>אין תמונה</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1: %2</source>
        <translation>לא ניתן להציב את הערכה במקומה בתור ‎%1: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was written, was moved or replaced by someone else</source>
        <translation>התיקייה ‎%1, שאליה נכתבה הערכה, הועברה או הוחלפה בידי מישהו אחר</translation>
    </message>
    <message>
        <source>the set %1 was moved or replaced by someone else; it is left as it is</source>
        <translation>הערכה ‎%1 הועברה או הוחלפה בידי מישהו אחר; היא נשארת כמו שהיא</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed (%2) and stays in %3</source>
        <translation>הערכה במקומה בתור ‎%1, אבל לא ניתן היה להסיר את הערכה הישנה (%2) והיא נשארת ב־‎%3</translation>
    </message>
    <message>
        <source>cannot remove the set %1 to replace it: %2; it is left as it is</source>
        <translation>לא ניתן להסיר את הערכה ‎%1 כדי להחליף אותה: %2; היא נשארת כמו שהיא</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>לא ניתן ליצור את התיקייה ‎%1</translation>
    </message>
    <message>
        <source>cannot write into the folder %1</source>
        <translation>לא ניתן לכתוב לתיקייה ‎%1</translation>
    </message>
    <message>
        <source>cannot replace the set %1</source>
        <translation>לא ניתן להחליף את הערכה ‎%1</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1</source>
        <translation>לא ניתן להציב את הערכה במקומה בתור ‎%1</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed and stays in %2</source>
        <translation>הערכה במקומה בתור ‎%1, אבל לא ניתן היה להסיר את הערכה הישנה והיא נשארת ב־‎%2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Tavilo v%1
Copyright © 2026 Tavilo developers</source>
        <translation>גרסת Tavilo %1
© 2026 מפתחי Tavilo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>TBoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>הלוח</translation>
    </message>
    <message>
        <source>36 tiles in six rows of six. The arrow keys move between the tiles, Space or Enter turns one up; F4 shows where a partner lies.</source>
        <translation>36 קלפים בשש שורות של שישה. עוברים בין הקלפים במקשי החיצים, וחושפים קלף במקש הרווח או ב־Enter; F4 מראה איפה נמצא בן הזוג.</translation>
    </message>
    <message>
        <source>Tile %1, empty</source>
        <translation>קלף %1, ריק</translation>
    </message>
    <message>
        <source>Tile %1, face down</source>
        <translation>קלף %1, מוסתר</translation>
    </message>
    <message>
        <source>Tile %1, %2, matched</source>
        <translation>קלף %1, %2, זוג שנמצא</translation>
    </message>
    <message>
        <source>Tile %1, %2</source>
        <translation>קלף %1, %2</translation>
    </message>
    <message>
        <source>the word %1</source>
        <translation>המילה %1</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>תמונה של %1</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>שורה %1, עמודה %2</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>נקודות</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>נקודות %1</translation>
    </message>
    <message>
        <source>New game, Points %1</source>
        <translation>משחק חדש, נקודות %1</translation>
    </message>
    <message>
        <source>New game, Points %1. The frame is on tile %2</source>
        <translation>משחק חדש, נקודות %1. המסגרת על קלף %2</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. Points %3</source>
        <translation>קלף %1, %2, זוג. נקודות %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. %3, points %4</source>
        <translation>קלף %1, %2, זוג. %3, נקודות %4</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. Points %3</source>
        <translation>קלף %1, %2, לא תואם. נקודות %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. %3, points %4</source>
        <translation>קלף %1, %2, לא תואם. %3, נקודות %4</translation>
    </message>
    <message>
        <source>Hint: tile %1</source>
        <translation>רמז: קלף %1</translation>
    </message>
    <message>
        <source>Hint: tiles %1 and %2</source>
        <translation>רמז: קלפים %1 ו־%2</translation>
    </message>
    <message>
        <source>The hint cost %1 points. Points %2</source>
        <translation>הרמז עלה %1 נקודות. נקודות %2</translation>
    </message>
    <message>
        <source>The hint cost %1 points. %2, points %3</source>
        <translation>הרמז עלה %1 נקודות. %2, נקודות %3</translation>
    </message>
    <message>
        <source>All pairs found. Your final score: %1 points.</source>
        <translation>כל הזוגות נמצאו. התוצאה הסופית שלך: %1 נקודות.</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 points</source>
        <translation>התור של %1, %2 נקודות</translation>
    </message>
    <message>
        <source>All pairs found. %1 wins with %2 points.</source>
        <translation>כל הזוגות נמצאו. הניצחון של %1, עם %2 נקודות.</translation>
    </message>
    <message>
        <source>All pairs found. A draw: %1 share the highest score, %2 points.</source>
        <translation>כל הזוגות נמצאו. תיקו: התוצאה הגבוהה ביותר משותפת ל־%1, %2 נקודות.</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 נקודות</translation>
    </message>
    <message>
        <source>Edge of the board, tile %1</source>
        <translation>קצה הלוח, קלף %1</translation>
    </message>
</context>
<context>
    <name>TLeadersWaitNotice</name>
    <message>
        <source>Waiting for another Tavilo game that is using the leaders table...</source>
        <translation>בהמתנה למשחק Tavilo אחר שמשתמש בטבלת השיאים…</translation>
    </message>
</context>
<context>
    <name>TLeadersWindow</name>
    <message>
        <source>Rank</source>
        <translation>מקום</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>נקודות</translation>
    </message>
    <message>
        <source>Enter, OK or a click anywhere closes the window.</source>
        <translation>לחיצה על Enter, על אישור או בכל מקום סוגרת את החלון.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Are you shure?</source>
        <translation>למחוק באמת את טבלת השיאים?</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Points</source>
        <translation>נקודות</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>משחק</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>New</source>
        <translation>חדש</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>טבלת השיאים</translation>
    </message>
    <message>
        <source>Show!</source>
        <translation>רמז!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Players…</source>
        <translation>שחקנים…</translation>
    </message>
    <message>
        <source>Pictures and words</source>
        <translation>תמונות ומילים</translation>
    </message>
    <message>
        <source>Picture sets…</source>
        <translation>ערכות תמונות…</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>אודות Tavilo</translation>
    </message>
    <message>
        <source>Tavilo: %1</source>
        <translation>‏Tavilo: %1</translation>
    </message>
    <message>
        <source>One tile of each pair shows its picture&apos;s name, to read.</source>
        <translation>קלף אחד מכל זוג מציג את שם התמונה שלו, לקריאה.</translation>
    </message>
    <message>
        <source>The picture set “%1” does not name all its pictures, so its pairs cannot be pictures and words.</source>
        <translation>ערכת התמונות &quot;%1&quot; אינה נותנת שם לכל התמונות שלה, ולכן הזוגות שלה לא יכולים להיות תמונות ומילים.</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>Input your name</source>
        <translation>נא להקליד את שמך</translation>
    </message>
</context>
<context>
    <name>TOptionsWindow</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 אלפיות שנייה</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>ערכת תמונות</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>השהיה</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>TPictureSetsWindow</name>
    <message>
        <source>Choose a folder of photos</source>
        <translation>בחירת תיקיית תמונות</translation>
    </message>
    <message>
        <source>Give the tiles a back of your own picture? With No, a back is drawn for the set.</source>
        <translation>להשתמש בתמונה משלך לגב הקלפים? אם לא, יצויר גב לערכה.</translation>
    </message>
    <message>
        <source>Back of the tiles</source>
        <translation>גב הקלפים</translation>
    </message>
    <message>
        <source>Choose a picture for the back</source>
        <translation>בחירת תמונה לגב</translation>
    </message>
    <message>
        <source>Give each picture a partner from a second folder of photos, for the other tile of its pair? With No, both tiles of a pair show the same picture.</source>
        <translation>לתת לכל תמונה בת זוג מתיקיית תמונות שנייה, לקלף השני בזוג? אם לא, שני הקלפים של הזוג יציגו אותה תמונה.</translation>
    </message>
    <message>
        <source>Partner pictures</source>
        <translation>תמונות בני זוג</translation>
    </message>
    <message>
        <source>Choose the folder of partner pictures</source>
        <translation>בחירת תיקיית תמונות בני הזוג</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>ערכות תמונות</translation>
    </message>
    <message>
        <source>Your picture sets:</source>
        <translation>ערכות התמונות שלך:</translation>
    </message>
    <message>
        <source>New from a folder…</source>
        <translation>חדשה מתיקייה…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>שינוי שם…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>פתיחת התיקייה</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Your picture sets</source>
        <translation>ערכות התמונות שלך</translation>
    </message>
    <message>
        <source>Progress of the new set</source>
        <translation>התקדמות הערכה החדשה</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>ערכת תמונות חדשה</translation>
    </message>
    <message>
        <source>Name of the new set:</source>
        <translation>שם הערכה החדשה:</translation>
    </message>
    <message>
        <source>Cannot name a set &quot;%1&quot;: %2</source>
        <translation>לא ניתן לקרוא לערכה &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Reading the photos of %1…</source>
        <translation>התמונות של ‎%1 נקראות…</translation>
    </message>
    <message>
        <source>Read photo %1 of %2: %3</source>
        <translation>נקראה תמונה %1 מתוך %2: ‎%3</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>‏‎%1 דולג: %2</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>כתיבת הערכה: %1 מתוך %2 קבצים</translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot;. Choose it in Options.</source>
        <translation>הערכה &quot;%1&quot; נוצרה. אפשר לבחור בה באפשרויות.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>נעצר; שום דבר לא נכתב.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>שום דבר לא נכתב: %1</translation>
    </message>
    <message>
        <source>Rename picture set</source>
        <translation>שינוי שם של ערכת תמונות</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>שם חדש ל־&quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;; it is left as it is.</source>
        <translation>לא ניתן לשנות את השם &quot;%1&quot; ל־&quot;%2&quot;; הערכה נשארת כמו שהיא.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>הערכה &quot;%1&quot; נקראת עכשיו &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Move the picture set &quot;%1&quot; to the trash? You can bring it back from there.</source>
        <translation>להעביר את ערכת התמונות &quot;%1&quot; לאשפה? אפשר להחזיר אותה משם.</translation>
    </message>
    <message>
        <source>Remove picture set</source>
        <translation>הסרת ערכת תמונות</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash; it is left as it is.</source>
        <translation>לא ניתן להעביר את &quot;%1&quot; לאשפה; היא נשארת כמו שהיא.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the trash.</source>
        <translation>הערכה &quot;%1&quot; הועברה לאשפה.</translation>
    </message>
</context>
<context>
    <name>TPlayersWindow</name>
    <message>
        <source>Players</source>
        <translation>שחקנים</translation>
    </message>
    <message>
        <source>One player plays alone; two to four take turns.</source>
        <translation>שחקן אחד משחק לבד; שניים עד ארבעה משחקים בתורות.</translation>
    </message>
    <message>
        <source>&amp;Number of players:</source>
        <translation>&amp;מספר שחקנים:</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>שחקן &amp;%1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>TScoreboard</name>
    <message>
        <source>Players</source>
        <translation>שחקנים</translation>
    </message>
    <message>
        <source>%1 %2 points</source>
        <translation>%1: %2 נקודות</translation>
    </message>
</context>
<context>
    <name>TileClick</name>
    <message>
        <source>Congratulations!!!</source>
        <translation>כל הכבוד!!!</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>The program&apos;s name, version and maker</source>
        <translation>שם התוכנית, הגרסה והיוצר</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>אודות Tavilo</translation>
    </message>
    <message>
        <source>Tavilo&apos;s icon, a blue flower</source>
        <translation>הסמל של Tavilo, פרח כחול</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>כתיבת דואר ליוצר</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>סוגר את החלון</translation>
    </message>
    <message>
        <source>A memory game of pairs: turn up two tiles at a time; a pair stays up and earns 100 points, a mismatch costs 10 and turns back.</source>
        <translation>משחק זיכרון למציאת זוגות: חושפים שני קלפים בכל פעם; זוג נשאר גלוי ומזכה ב־100 נקודות, אי־התאמה עולה 10 והקלפים מוסתרים שוב.</translation>
    </message>
    <message>
        <source>The points of the game in progress</source>
        <translation>הנקודות של המשחק הנוכחי</translation>
    </message>
    <message>
        <source>Leaders</source>
        <translation>טבלת השיאים</translation>
    </message>
    <message>
        <source>The ten best results</source>
        <translation>עשר התוצאות הטובות ביותר</translation>
    </message>
    <message>
        <source>Rank, name and points</source>
        <translation>מקום, שם ונקודות</translation>
    </message>
    <message>
        <source>Empties the table once you confirm</source>
        <translation>מרוקן את הטבלה לאחר אישור</translation>
    </message>
    <message>
        <source>Your result reaches the ten best: type your name and press Enter.</source>
        <translation>התוצאה שלך בין עשר הטובות ביותר: נא להקליד את שמך וללחוץ Enter.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>השם שלך</translation>
    </message>
    <message>
        <source>Up to 10 characters; Enter enters the result in the table</source>
        <translation>עד 10 תווים; Enter מכניס את התוצאה לטבלה</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A picture set&apos;s name, its place in the list and the number of sets: &quot;Birds, 2 of 5&quot;</extracomment>
        <translation>%1, %2 מתוך %3</translation>
    </message>
    <message>
        <source>The picture set and how long a mismatched pair stays face up. A change starts a new game when the window closes.</source>
        <translation>ערכת התמונות וכמה זמן זוג לא תואם נשאר גלוי. שינוי מתחיל משחק חדש כשהחלון נסגר.</translation>
    </message>
    <message>
        <source>Picture set: the pictures on the tiles</source>
        <translation>ערכת תמונות: התמונות שעל הקלפים</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>ערכות תמונות</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>תצוגה מקדימה</translation>
    </message>
    <message>
        <source>The set&apos;s pictures, one after another</source>
        <translation>התמונות של הערכה, אחת אחרי השנייה</translation>
    </message>
    <message>
        <source>Delay in milliseconds</source>
        <translation>השהיה באלפיות שנייה</translation>
    </message>
    <message>
        <source>How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50</source>
        <translation>כמה זמן זוג לא תואם נשאר גלוי, 0 עד 2000 אלפיות שנייה בקפיצות של 50</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>ההשהיה</translation>
    </message>
</context>
</TS>
