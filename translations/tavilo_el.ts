<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name>FaceNames</name>
    <message>
        <source>picture %1</source>
        <translation>εικόνα %1</translation>
    </message>
</context>
<context>
    <name>LeadersFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Δεν γράφεται το αρχείο «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Δεν δημιουργείται το αρχείο «%1». %2</translation>
    </message>
    <message>
        <source>A link to a file that is not the player&apos;s own</source>
        <translation>Σύνδεσμος σε αρχείο που δεν ανήκει στον παίκτη</translation>
    </message>
    <message>
        <source>A link that is not the player&apos;s own</source>
        <translation>Σύνδεσμος που δεν ανήκει στον παίκτη</translation>
    </message>
</context>
<context>
    <name>MakeSet</name>
    <message>
        <source>Turns a folder of photos into a picture set for Tavilo, the memory game of pairs.</source>
        <translation>Μετατρέπει έναν φάκελο φωτογραφιών σε σετ εικόνων για το Tavilo, το παιχνίδι μνήμης.</translation>
    </message>
    <message>
        <source>It takes the first %1 pictures in PICTURES_FOLDER that it can read, in the natural order of their file names (2 before 10), turned upright as their EXIF orientation says. It reads these formats here: %2.</source>
        <translation>Παίρνει τις πρώτες %1 αναγνώσιμες εικόνες του PICTURES_FOLDER, με τη φυσική σειρά των ονομάτων τους (το 2 πριν από το 10), ισιωμένες σύμφωνα με τον προσανατολισμό EXIF τους. Εδώ διαβάζει αυτές τις μορφές: %2.</translation>
    </message>
    <message>
        <source>Each picture is cropped to its centred square and scaled smoothly to %1 x %1 pixels. The set is written as the folder NAME holding 1.bmp to %2.bmp (24-bit BMP), the back of the tiles as Space.bmp, and names.txt, which names each face after its photo&apos;s file name without the extension (&quot;7=Grandma&quot;), for screen readers.</source>
        <translation>Κάθε εικόνα κόβεται στο κεντρικό της τετράγωνο και κλιμακώνεται ομαλά σε %1 x %1 pixel. Το σετ γράφεται ως ο φάκελος NAME με τα 1.bmp έως %2.bmp (BMP 24 bit), την πλάτη των καρτών ως Space.bmp και το names.txt, που ονομάζει κάθε εικόνα για τους αναγνώστες οθόνης με το όνομα αρχείου της φωτογραφίας της χωρίς την κατάληξη («7=Γιαγιά»).</translation>
    </message>
    <message>
        <source>Folders and hidden files in PICTURES_FOLDER are passed over. A file that is no readable picture is named on standard error, with the reason, and skipped: so are FIFOs and devices, SVG drawings, and pictures larger than %1 pixels a side or %2 million in all. With fewer than %3 readable pictures nothing is written.</source>
        <translation>Οι φάκελοι και τα κρυφά αρχεία του PICTURES_FOLDER παραλείπονται. Ένα αρχείο που δεν είναι αναγνώσιμη εικόνα αναφέρεται στην τυπική έξοδο σφαλμάτων με την αιτία και παραλείπεται· το ίδιο και τα FIFO και οι συσκευές, τα σχέδια SVG και οι εικόνες πάνω από %1 pixel ανά πλευρά ή %2 εκατομμύρια συνολικά. Με λιγότερες από %3 αναγνώσιμες εικόνες δεν γράφεται τίποτα.</translation>
    </message>
    <message>
        <source>The set is written to a hidden folder first and renamed into place once it is complete, so a failure, or Ctrl+C, leaves nothing behind. An existing set is never overwritten without --replace, and --replace replaces only a folder that holds nothing but a set&apos;s files, never the folder of the photos.</source>
        <translation>Το σετ γράφεται πρώτα σε κρυφό φάκελο και μετονομάζεται μόλις ολοκληρωθεί, έτσι μια αποτυχία, ή το Ctrl+C, δεν αφήνει τίποτα πίσω. Ένα υπάρχον σετ δεν αντικαθίσταται ποτέ χωρίς --replace, και το --replace αντικαθιστά μόνο φάκελο που δεν έχει τίποτε άλλο από τα αρχεία ενός σετ, ποτέ τον φάκελο των φωτογραφιών.</translation>
    </message>
    <message>
        <source>Tavilo lists your sets in Options, after the sets that come with the game; a set named like one of those is not listed.</source>
        <translation>Το Tavilo δείχνει τα σετ σου στις Επιλογές, μετά από τα σετ που έρχονται με το παιχνίδι· ένα σετ με το ίδιο όνομα με κάποιο από αυτά δεν εμφανίζεται.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the set was written, 1 when nothing was written, 2 when the command line is wrong, 130 when stopped.</source>
        <translation>Κωδικός εξόδου: 0 όταν γράφτηκε το σετ, 1 όταν δεν γράφτηκε τίποτα, 2 όταν η γραμμή εντολών είναι λάθος, 130 όταν διακόπηκε.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Χρήση:</translation>
    </message>
    <message>
        <source>Try &apos;tavilo-makeset --help&apos; for more information.</source>
        <translation>Δοκίμασε «tavilo-makeset --help» για περισσότερα.</translation>
    </message>
    <message>
        <source>The set&apos;s name as Options lists it; by default the name of PICTURES_FOLDER. It may not begin with &quot;.&quot;, hold &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 bytes.</source>
        <translation>Το όνομα του σετ όπως το δείχνουν οι Επιλογές· αλλιώς το όνομα του PICTURES_FOLDER. Δεν μπορεί να αρχίζει με «.», να έχει «/», «\» ή χαρακτήρες ελέγχου, ούτε να ξεπερνά τα %1 byte.</translation>
    </message>
    <message>
        <source>The back of the tiles, made from PICTURE as the faces are. Without it a back is drawn in the style of the game&apos;s own sets.</source>
        <translation>Η πλάτη των καρτών, φτιαγμένη από το PICTURE όπως οι εικόνες. Χωρίς αυτό σχεδιάζεται πλάτη στο ύφος των σετ του παιχνιδιού.</translation>
    </message>
    <message>
        <source>Where the set goes, as FOLDER/NAME; made if missing. By default your own sets, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx when XDG_DATA_HOME is unset), here %1.</source>
        <translation>Πού πάει το σετ, ως FOLDER/NAME· δημιουργείται αν λείπει. Αλλιώς τα δικά σου σετ, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx χωρίς XDG_DATA_HOME), εδώ %1.</translation>
    </message>
    <message>
        <source>The folder of photos.</source>
        <translation>Ο φάκελος των φωτογραφιών.</translation>
    </message>
    <message>
        <source>which folder of pictures? Name it last.</source>
        <translation>ποιος φάκελος εικόνων; Δώσ’ τον τελευταίο.</translation>
    </message>
    <message numerus="yes">
        <source>one folder of pictures at a time, not %n: %1</source>
        <translation>
            <numerusform>ένας φάκελος εικόνων τη φορά, όχι %n: %1</numerusform>
            <numerusform>ένας φάκελος εικόνων τη φορά, όχι %n: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>ένα σετ δεν μπορεί να λέγεται «%1»: %2</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2 (the name is the folder&apos;s; choose another with --name)</source>
        <translation>ένα σετ δεν μπορεί να λέγεται «%1»: %2 (είναι το όνομα του φακέλου· διάλεξε άλλο με --name)</translation>
    </message>
    <message>
        <source>there is a set &quot;%1&quot; in %2 already; --replace replaces it</source>
        <translation>υπάρχει ήδη σετ «%1» στο %2· το --replace το αντικαθιστά</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1· δεν γράφτηκε τίποτα</translation>
    </message>
    <message>
        <source>skipped %1: its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>παραλείφθηκε το %1: το όνομά του δεν είναι έγκυρο UTF-8, άρα δεν ανοίγει με το όνομά του· μετονόμασέ το για να το χρησιμοποιήσεις</translation>
    </message>
    <message>
        <source>stopped; nothing was written</source>
        <translation>διακόπηκε· δεν γράφτηκε τίποτα</translation>
    </message>
    <message>
        <source>[%1/%2] Reading %3</source>
        <translation>[%1/%2] Ανάγνωση %3</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>παραλείφθηκε το %1: %2</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels; it will look blurred</source>
        <translation>το %1 είναι μόνο %2 x %3 pixel· θα φαίνεται θολό</translation>
    </message>
    <message numerus="yes">
        <source>found %n readable picture(s) in %1, but a set needs %2; nothing was written</source>
        <translation>
            <numerusform>βρέθηκε %n αναγνώσιμη εικόνα στο %1, αλλά ένα σετ χρειάζεται %2· δεν γράφτηκε τίποτα</numerusform>
            <numerusform>βρέθηκαν %n αναγνώσιμες εικόνες στο %1, αλλά ένα σετ χρειάζεται %2· δεν γράφτηκε τίποτα</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Εγγραφή του σετ: %1 από %2 αρχεία</translation>
    </message>
    <message numerus="yes">
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further file(s) were not used.</source>
        <translation>
            <numerusform>Το σετ «%1» φτιάχτηκε στο %2 από %3 εικόνες· %n ακόμη αρχείο δεν χρησιμοποιήθηκε.</numerusform>
            <numerusform>Το σετ «%1» φτιάχτηκε στο %2 από %3 εικόνες· %n ακόμη αρχεία δεν χρησιμοποιήθηκαν.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures.</source>
        <translation>Το σετ «%1» φτιάχτηκε στο %2 από %3 εικόνες.</translation>
    </message>
    <message>
        <source>note: Tavilo comes with a set named &quot;%1&quot;, which Options lists instead of yours; --name gives yours another name.</source>
        <translation>σημείωση: το Tavilo έχει ήδη σετ με όνομα «%1», που οι Επιλογές δείχνουν αντί για το δικό σου· το --name δίνει άλλο όνομα στο δικό σου.</translation>
    </message>
    <message>
        <source>Choose it in Tavilo&apos;s Options.</source>
        <translation>Διάλεξέ το στις Επιλογές του Tavilo.</translation>
    </message>
    <message>
        <source>Replace a set of the same name in FOLDER, when it is a whole set and nothing else: Space.bmp, 1.bmp to %1.bmp, and names files (names.txt, names.de.txt).</source>
        <translation>Αντικαθιστά ένα σετ με το ίδιο όνομα στο FOLDER, όταν είναι πλήρες και δεν έχει τίποτε άλλο: Space.bmp, 1.bmp έως %1.bmp και αρχεία ονομάτων (names.txt, names.el.txt).</translation>
    </message>
    <message>
        <source>Gives each face a partner picture, which the other tile of its pair shows: the first %1 pictures of FOLDER that can be read, in the same natural order, become 1b.bmp to %1b.bmp, named in names.txt after their file names (&quot;7b=Grandpa&quot;). Every face needs its partner: with fewer readable pictures in FOLDER nothing is written. FOLDER may be neither PICTURES_FOLDER nor the folder the set goes into.</source>
        <translation>Δίνει σε κάθε εικόνα ένα ταίρι, που το δείχνει η άλλη κάρτα του ζευγαριού της: οι πρώτες %1 εικόνες του FOLDER που διαβάζονται, με την ίδια φυσική σειρά, γίνονται 1b.bmp έως %1b.bmp, με ονόματα στο names.txt από τα ονόματα των αρχείων τους («7b=Παππούς»). Κάθε εικόνα χρειάζεται το ταίρι της: με λιγότερες εικόνες που διαβάζονται στο FOLDER δεν γράφεται τίποτα. Το FOLDER δεν μπορεί να είναι ούτε το PICTURES_FOLDER ούτε ο φάκελος όπου πάει το σετ.</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Please reinstall Tavilo</source>
        <translation>Εγκατάστησε ξανά το Tavilo</translation>
    </message>
    <message>
        <source>Tavilo: Error!</source>
        <translation>Tavilo: σφάλμα!</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>ERROR</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>The picture set &quot;%1&quot; cannot be opened: %2</source>
        <translation>Δεν είναι δυνατό να ανοίξει το σετ εικόνων «%1»: %2</translation>
    </message>
</context>
<context>
    <name>OwnSets</name>
    <message>
        <source>Tavilo comes with a set named &quot;%1&quot;, which Options would list instead of yours</source>
        <translation>το Tavilo έχει ήδη σετ με όνομα «%1», που οι Επιλογές θα έδειχναν αντί για το δικό σου</translation>
    </message>
    <message>
        <source>you have a set named &quot;%1&quot; already</source>
        <translation>έχεις ήδη σετ με όνομα «%1»</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Δεν ανοίγει το αρχείο «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Δεν διαβάζεται το αρχείο «%1». %2</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <translation>Παίκτης %1</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>Κερδίζει: %1!</translation>
    </message>
    <message>
        <source>A draw: %1 share the highest score!</source>
        <translation>Ισοπαλία! Το μεγαλύτερο σκορ μοιράζονται: %1.</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1: σκορ %2</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation>Το αρχείο είναι μεγαλύτερο από %1 byte</translation>
    </message>
</context>
<context>
    <name>SetMaker</name>
    <message>
        <source>the picture is %1 x %2 pixels, too large to read (a %3 picture may have at most %4 pixels a side and %5 million in all)</source>
        <translation>η εικόνα είναι %1 x %2 pixel, πολύ μεγάλη για ανάγνωση (μια εικόνα σε μορφή %3 μπορεί να έχει το πολύ %4 pixel ανά πλευρά και %5 εκατομμύρια συνολικά)</translation>
    </message>
    <message>
        <source>progressive JPEG</source>
        <translation>JPEG προοδευτικής σάρωσης</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels in %3 scans, too many to read (a JPEG of this size may have at most %4 scans)</source>
        <translation>η εικόνα είναι %1 x %2 pixel σε %3 σαρώσεις, πάρα πολλές για ανάγνωση (ένα JPEG αυτού του μεγέθους μπορεί να έχει το πολύ %4 σαρώσεις)</translation>
    </message>
    <message>
        <source>not a picture in a format this program reads</source>
        <translation>δεν είναι εικόνα σε μορφή που διαβάζει αυτό το πρόγραμμα</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short (%1)</source>
        <translation>η εικόνα είναι χαλασμένη ή κομμένη (%1)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>δεν γράφεται το %1: %2</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>καμία εικόνα</translation>
    </message>
    <message>
        <source>a set needs a name</source>
        <translation>ένα σετ χρειάζεται όνομα</translation>
    </message>
    <message>
        <source>a name beginning with &quot;.&quot; is hidden from the game&apos;s list of sets</source>
        <translation>ένα όνομα που αρχίζει με «.» κρύβεται από τη λίστα σετ του παιχνιδιού</translation>
    </message>
    <message>
        <source>a folder name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>ένα όνομα φακέλου δεν μπορεί να έχει «/» ή «\»</translation>
    </message>
    <message>
        <source>a folder name cannot hold control characters</source>
        <translation>ένα όνομα φακέλου δεν μπορεί να έχει χαρακτήρες ελέγχου</translation>
    </message>
    <message>
        <source>a set&apos;s name cannot hold characters that change the direction of writing; letters of any script are welcome</source>
        <translation>το όνομα ενός σετ δεν μπορεί να έχει χαρακτήρες που αλλάζουν την κατεύθυνση γραφής· γράμματα κάθε γραφής είναι ευπρόσδεκτα</translation>
    </message>
    <message>
        <source>a set&apos;s name needs a visible character, or Options shows an empty entry</source>
        <translation>το όνομα ενός σετ χρειάζεται έναν ορατό χαρακτήρα, αλλιώς οι Επιλογές δείχνουν κενή καταχώριση</translation>
    </message>
    <message>
        <source>the name is %1 bytes long; a folder name holds at most %2</source>
        <translation>το όνομα έχει μήκος %1 byte· ένα όνομα φακέλου χωρά το πολύ %2</translation>
    </message>
    <message>
        <source>%1 is no set folder; it is left as it is</source>
        <translation>το %1 δεν είναι φάκελος σετ· μένει όπως είναι</translation>
    </message>
    <message>
        <source>%1 holds the photos the set is made of; it is left as it is</source>
        <translation>το %1 περιέχει τις φωτογραφίες του σετ· μένει όπως είναι</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is</source>
        <translation>δεν διαβάζεται το %1· μένει όπως είναι</translation>
    </message>
    <message>
        <source>%1 holds %2, which no picture set of this program holds; only a set it made is replaced, and this folder is left as it is</source>
        <translation>το %1 περιέχει %2, που δεν έχει κανένα σετ εικόνων αυτού του προγράμματος· αντικαθίσταται μόνο σετ που έφτιαξε το ίδιο, και αυτός ο φάκελος μένει όπως είναι</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>δεν υπάρχει φάκελος %1</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>το %1 δεν είναι φάκελος</translation>
    </message>
    <message>
        <source>cannot read the folder %1</source>
        <translation>δεν διαβάζεται ο φάκελος %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>δεν ανοίγει: %1</translation>
    </message>
    <message>
        <source>an SVG drawing is not read, as it may bring in other files</source>
        <translation>ένα σχέδιο SVG δεν διαβάζεται, γιατί μπορεί να φέρει μέσα άλλα αρχεία</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>η εικόνα είναι κομμένη</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>ένα σετ δεν μπορεί να λέγεται «%1»: %2</translation>
    </message>
    <message>
        <source>a set needs %1 faces</source>
        <translation>ένα σετ χρειάζεται %1 εικόνες</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>δεν δημιουργείται ο φάκελος %1</translation>
    </message>
    <message>
        <source>a set named &quot;%1&quot; is already in %2</source>
        <translation>υπάρχει ήδη σετ με όνομα «%1» στο %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1</source>
        <translation>δεν γράφεται τίποτα στον φάκελο %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>διακόπηκε</translation>
    </message>
    <message>
        <source>cannot replace the set %1</source>
        <translation>δεν αντικαθίσταται το σετ %1</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1</source>
        <translation>δεν αποθηκεύεται το σετ ως %1</translation>
    </message>
    <message>
        <source>%1 lacks %2, which every picture set holds; only a whole set is replaced, and this folder is left as it is</source>
        <translation>στο %1 λείπει το %2, που το έχει κάθε σετ εικόνων· αντικαθίσταται μόνο πλήρες σετ, και αυτός ο φάκελος μένει όπως είναι</translation>
    </message>
    <message>
        <source>%1 belongs to another user; it is left as it is</source>
        <translation>το %1 ανήκει σε άλλον χρήστη· μένει όπως είναι</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>δεν δημιουργείται ο φάκελος %1: %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1: %2</source>
        <translation>δεν γράφεται τίποτα στον φάκελο %1: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was to be written, was moved or replaced by someone else</source>
        <translation>ο φάκελος %1, όπου θα γραφόταν το σετ, μετακινήθηκε ή αντικαταστάθηκε από κάποιον άλλον</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was written, was moved or replaced by someone else</source>
        <translation>ο φάκελος %1, όπου γράφτηκε το σετ, μετακινήθηκε ή αντικαταστάθηκε από κάποιον άλλον</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1: %2</source>
        <translation>δεν αποθηκεύεται το σετ ως %1: %2</translation>
    </message>
    <message>
        <source>the set %1 was moved or replaced by someone else; it is left as it is</source>
        <translation>το σετ %1 μετακινήθηκε ή αντικαταστάθηκε από κάποιον άλλον· μένει όπως είναι</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed (%2) and stays in %3</source>
        <translation>το σετ αποθηκεύτηκε ως %1, αλλά το παλιό σετ δεν μπόρεσε να αφαιρεθεί (%2) και μένει στο %3</translation>
    </message>
    <message>
        <source>cannot remove the set %1 to replace it: %2; it is left as it is</source>
        <translation>δεν αφαιρείται το σετ %1 για να αντικατασταθεί: %2· μένει όπως είναι</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed and stays in %2</source>
        <translation>το σετ αποθηκεύτηκε ως %1, αλλά το παλιό σετ δεν μπόρεσε να αφαιρεθεί και μένει στο %2</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>το όνομά του δεν είναι έγκυρο UTF-8, άρα δεν ανοίγει με το όνομά του· μετονόμασέ το για να το χρησιμοποιήσεις</translation>
    </message>
    <message>
        <source>%1 of the %2 pictures needed: the folder holds no more pictures.</source>
        <translation>%1 από τις %2 εικόνες που χρειάζονται: ο φάκελος δεν έχει άλλες εικόνες.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %2 pictures needed: these %n files could not be read:</source>
        <translation>
            <numerusform>%1 από τις %2 εικόνες που χρειάζονται: δεν διαβάστηκε %n αρχείο:</numerusform>
            <numerusform>%1 από τις %2 εικόνες που χρειάζονται: αυτά τα %n αρχεία δεν διαβάστηκαν:</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot use %1 as the back: %2</source>
        <translation>το %1 δεν μπορεί να γίνει πλάτη: %2</translation>
    </message>
    <message>
        <source>the folder of partner pictures %1 may be neither the folder of photos nor the folder the set goes into</source>
        <translation>ο φάκελος με τα ταίρια %1 δεν μπορεί να είναι ούτε ο φάκελος των φωτογραφιών ούτε ο φάκελος όπου πάει το σετ</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>Tavilo v%1
Copyright © 2026 Tavilo developers</source>
        <translation>Tavilo v%1
© 2026 οι δημιουργοί του Tavilo</translation>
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
        <translation>Ταμπλό</translation>
    </message>
    <message>
        <source>36 tiles in six rows of six. The arrow keys move between the tiles, Space or Enter turns one up; F4 shows where a partner lies.</source>
        <translation>36 κάρτες σε έξι σειρές των έξι. Με τα βέλη πηγαίνεις από κάρτα σε κάρτα, το Διάστημα ή το Enter γυρίζει μία· το F4 δείχνει πού βρίσκεται το ταίρι.</translation>
    </message>
    <message>
        <source>Tile %1, empty</source>
        <translation>Κάρτα %1, κενή</translation>
    </message>
    <message>
        <source>Tile %1, face down</source>
        <translation>Κάρτα %1, κλειστή</translation>
    </message>
    <message>
        <source>Tile %1, %2, matched</source>
        <translation>Κάρτα %1, %2, βρέθηκε</translation>
    </message>
    <message>
        <source>Tile %1, %2</source>
        <translation>Κάρτα %1, %2</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Σειρά %1, στήλη %2</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Σκορ</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>Σκορ: %1</translation>
    </message>
    <message>
        <source>Hint: tile %1</source>
        <translation>Υπόδειξη: κάρτα %1</translation>
    </message>
    <message>
        <source>Hint: tiles %1 and %2</source>
        <translation>Υπόδειξη: κάρτες %1 και %2</translation>
    </message>
    <message>
        <source>New game, Points %1</source>
        <translation>Νέο παιχνίδι, σκορ: %1</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. Points %3</source>
        <translation>Κάρτα %1, %2, ζευγάρι! Σκορ: %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. Points %3</source>
        <translation>Κάρτα %1, %2, δεν ταιριάζει. Σκορ: %3</translation>
    </message>
    <message>
        <source>The hint cost %1 points. Points %2</source>
        <translation>Η υπόδειξη κόστισε %1 πόντους. Σκορ: %2</translation>
    </message>
    <message>
        <source>All pairs found. Your final score: %1 points.</source>
        <translation>Βρέθηκαν όλα τα ζευγάρια! Τελικό σκορ: %1.</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. %3, points %4</source>
        <translation>Κάρτα %1, %2, ζευγάρι! %3, σκορ: %4</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. %3, points %4</source>
        <translation>Κάρτα %1, %2, δεν ταιριάζει. %3, σκορ: %4</translation>
    </message>
    <message>
        <source>The hint cost %1 points. %2, points %3</source>
        <translation>Η υπόδειξη κόστισε %1 πόντους. %2, σκορ: %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 points</source>
        <translation>Παίζει: %1, σκορ: %2</translation>
    </message>
    <message>
        <source>All pairs found. %1 wins with %2 points.</source>
        <translation>Βρέθηκαν όλα τα ζευγάρια! Κερδίζει: %1, με σκορ %2.</translation>
    </message>
    <message>
        <source>All pairs found. A draw: %1 share the highest score, %2 points.</source>
        <translation>Βρέθηκαν όλα τα ζευγάρια! Ισοπαλία με σκορ %2: %1.</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, σκορ: %2</translation>
    </message>
    <message>
        <source>New game, Points %1. The frame is on tile %2</source>
        <translation>Νέο παιχνίδι, σκορ: %1. Το πλαίσιο είναι στην κάρτα %2</translation>
    </message>
    <message>
        <source>Edge of the board, tile %1</source>
        <translation>Άκρη του ταμπλό, κάρτα %1</translation>
    </message>
    <message>
        <source>the word %1</source>
        <translation>η λέξη %1</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>εικόνα: %1</translation>
    </message>
</context>
<context>
    <name>TLeadersWaitNotice</name>
    <message>
        <source>Waiting for another Tavilo game that is using the leaders table...</source>
        <translation>Αναμονή για άλλο παιχνίδι Tavilo που χρησιμοποιεί τον πίνακα ρεκόρ…</translation>
    </message>
</context>
<context>
    <name>TLeadersWindow</name>
    <message>
        <source>Clear</source>
        <translation>Σβήσιμο</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Σκορ</translation>
    </message>
    <message>
        <source>Are you shure?</source>
        <translation>Σίγουρα να σβηστούν τα ρεκόρ;</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>Enter, OK or a click anywhere closes the window.</source>
        <translation>Το Enter, το OK ή ένα κλικ οπουδήποτε κλείνει το παράθυρο.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Points</source>
        <translation>Σκορ</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Παιχνίδι</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>Ρεκόρ</translation>
    </message>
    <message>
        <source>Show!</source>
        <translation>Υπόδειξη!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Σχετικά με το Tavilo</translation>
    </message>
    <message>
        <source>Tavilo: %1</source>
        <translation>Tavilo: %1</translation>
    </message>
    <message>
        <source>Players…</source>
        <translation>Παίκτες…</translation>
    </message>
    <message>
        <source>Pictures and words</source>
        <translation>Εικόνες και λέξεις</translation>
    </message>
    <message>
        <source>One tile of each pair shows its picture&apos;s name, to read.</source>
        <translation>Μία κάρτα από κάθε ζευγάρι δείχνει το όνομα της εικόνας της, για ανάγνωση.</translation>
    </message>
    <message>
        <source>The picture set “%1” does not name all its pictures, so its pairs cannot be pictures and words.</source>
        <translation>Το σετ «%1» δεν ονομάζει όλες τις εικόνες του, οπότε δεν παίζεται με «Εικόνες και λέξεις».</translation>
    </message>
    <message>
        <source>Picture sets…</source>
        <translation>Σετ εικόνων…</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>Input your name</source>
        <translation>Γράψε το όνομά σου</translation>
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
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Παύση</translation>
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
        <translation>Διάλεξε έναν φάκελο με φωτογραφίες</translation>
    </message>
    <message>
        <source>Give the tiles a back of your own picture? With No, a back is drawn for the set.</source>
        <translation>Να πάρουν οι κάρτες πλάτη από δική σου εικόνα; Με το Όχι, σχεδιάζεται μια πλάτη για το σετ.</translation>
    </message>
    <message>
        <source>Back of the tiles</source>
        <translation>Πλάτη των καρτών</translation>
    </message>
    <message>
        <source>Choose a picture for the back</source>
        <translation>Διάλεξε μια εικόνα για την πλάτη</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Σετ εικόνων</translation>
    </message>
    <message>
        <source>Your picture sets:</source>
        <translation>Τα σετ εικόνων σου:</translation>
    </message>
    <message>
        <source>New from a folder…</source>
        <translation>Νέο από φάκελο…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Μετονομασία…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Your picture sets</source>
        <translation>Τα σετ εικόνων σου</translation>
    </message>
    <message>
        <source>Progress of the new set</source>
        <translation>Πρόοδος του νέου σετ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>Νέο σετ εικόνων</translation>
    </message>
    <message>
        <source>Name of the new set:</source>
        <translation>Όνομα του νέου σετ:</translation>
    </message>
    <message>
        <source>Cannot name a set &quot;%1&quot;: %2</source>
        <translation>Ένα σετ δεν μπορεί να ονομαστεί «%1»: %2</translation>
    </message>
    <message>
        <source>Reading the photos of %1…</source>
        <translation>Ανάγνωση των φωτογραφιών του %1…</translation>
    </message>
    <message>
        <source>Read photo %1 of %2: %3</source>
        <translation>Διαβάστηκε η φωτογραφία %1 από %2: %3</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>Παραλείφθηκε το %1: %2</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Εγγραφή του σετ: %1 από %2 αρχεία</translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot;. Choose it in Options.</source>
        <translation>Το σετ «%1» είναι έτοιμο. Διάλεξέ το στις Επιλογές.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Διακόπηκε· δεν γράφτηκε τίποτα.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Δεν γράφτηκε τίποτα: %1</translation>
    </message>
    <message>
        <source>Rename picture set</source>
        <translation>Μετονομασία σετ εικόνων</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>Νέο όνομα για το «%1»:</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;; it is left as it is.</source>
        <translation>Το «%1» δεν μπορεί να μετονομαστεί σε «%2»· μένει όπως είναι.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>Το «%1» λέγεται τώρα «%2».</translation>
    </message>
    <message>
        <source>Move the picture set &quot;%1&quot; to the trash? You can bring it back from there.</source>
        <translation>Να μεταφερθεί το σετ εικόνων «%1» στα απορρίμματα; Από εκεί μπορείς να το επαναφέρεις.</translation>
    </message>
    <message>
        <source>Remove picture set</source>
        <translation>Αφαίρεση σετ εικόνων</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash; it is left as it is.</source>
        <translation>Το «%1» δεν μπορεί να μεταφερθεί στα απορρίμματα· μένει όπως είναι.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the trash.</source>
        <translation>Το «%1» είναι στα απορρίμματα.</translation>
    </message>
    <message>
        <source>Give each picture a partner from a second folder of photos, for the other tile of its pair? With No, both tiles of a pair show the same picture.</source>
        <translation>Να πάρει κάθε εικόνα ένα ταίρι από δεύτερο φάκελο με φωτογραφίες, για την άλλη κάρτα του ζευγαριού της; Με το Όχι, και οι δύο κάρτες ενός ζευγαριού δείχνουν την ίδια εικόνα.</translation>
    </message>
    <message>
        <source>Partner pictures</source>
        <translation>Ταίρια των εικόνων</translation>
    </message>
    <message>
        <source>Choose the folder of partner pictures</source>
        <translation>Διάλεξε τον φάκελο με τα ταίρια</translation>
    </message>
</context>
<context>
    <name>TPlayersWindow</name>
    <message>
        <source>Players</source>
        <translation>Παίκτες</translation>
    </message>
    <message>
        <source>One player plays alone; two to four take turns.</source>
        <translation>Ένας παίκτης παίζει μόνος· δύο έως τέσσερις παίζουν εναλλάξ.</translation>
    </message>
    <message>
        <source>&amp;Number of players:</source>
        <translation>&amp;Αριθμός παικτών:</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>Παίκτης &amp;%1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>TScoreboard</name>
    <message>
        <source>%1 %2 points</source>
        <translation>%1: σκορ %2</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Παίκτες</translation>
    </message>
</context>
<context>
    <name>TileClick</name>
    <message>
        <source>Congratulations!!!</source>
        <translation>Συγχαρητήρια!!!</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>A memory game of pairs: turn up two tiles at a time; a pair stays up and earns 100 points, a mismatch costs 10 and turns back.</source>
        <translation>Παιχνίδι μνήμης: γύρνα δύο κάρτες κάθε φορά· ένα ζευγάρι μένει ανοιχτό και δίνει 100 πόντους, δύο διαφορετικές κοστίζουν 10 πόντους και ξανακλείνουν.</translation>
    </message>
    <message>
        <source>The points of the game in progress</source>
        <translation>Το σκορ του τρέχοντος παιχνιδιού</translation>
    </message>
    <message>
        <source>Leaders</source>
        <translation>Ρεκόρ</translation>
    </message>
    <message>
        <source>The ten best results</source>
        <translation>Τα δέκα καλύτερα αποτελέσματα</translation>
    </message>
    <message>
        <source>Rank, name and points</source>
        <translation>Θέση, όνομα και σκορ</translation>
    </message>
    <message>
        <source>Empties the table once you confirm</source>
        <translation>Αδειάζει τον πίνακα μόλις το επιβεβαιώσεις</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Κλείνει το παράθυρο</translation>
    </message>
    <message>
        <source>Your result reaches the ten best: type your name and press Enter.</source>
        <translation>Το αποτέλεσμά σου μπήκε στα δέκα καλύτερα: γράψε το όνομά σου και πάτα Enter.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Το όνομά σου</translation>
    </message>
    <message>
        <source>Up to 10 characters; Enter enters the result in the table</source>
        <translation>Έως 10 χαρακτήρες· το Enter γράφει το αποτέλεσμα στον πίνακα</translation>
    </message>
    <message>
        <source>The picture set and how long a mismatched pair stays face up. A change starts a new game when the window closes.</source>
        <translation>Το σετ εικόνων και το πόση ώρα μένουν ανοιχτές δύο διαφορετικές κάρτες. Μια αλλαγή ξεκινά νέο παιχνίδι όταν κλείσει το παράθυρο.</translation>
    </message>
    <message>
        <source>Picture set: the pictures on the tiles</source>
        <translation>Σετ εικόνων: οι εικόνες στις κάρτες</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Σετ εικόνων</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>The set&apos;s pictures, one after another</source>
        <translation>Οι εικόνες του σετ, η μία μετά την άλλη</translation>
    </message>
    <message>
        <source>Delay in milliseconds</source>
        <translation>Παύση σε χιλιοστά του δευτερολέπτου</translation>
    </message>
    <message>
        <source>How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50</source>
        <translation>Πόση ώρα μένουν ανοιχτές δύο διαφορετικές κάρτες, από 0 έως 2000 ms ανά 50</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>Η παύση</translation>
    </message>
    <message>
        <source>The program&apos;s name, version and maker</source>
        <translation>Το όνομα, η έκδοση και ο δημιουργός του προγράμματος</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Σχετικά με το Tavilo</translation>
    </message>
    <message>
        <source>Tavilo&apos;s icon, a blue flower</source>
        <translation>Το εικονίδιο του Tavilo, ένα μπλε λουλούδι</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>Γράφει ένα email στον δημιουργό</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A picture set&apos;s name, its place in the list and the number of sets: &quot;Birds, 2 of 5&quot;</extracomment>
        <translation>%1, %2 από %3</translation>
    </message>
</context>
</TS>
