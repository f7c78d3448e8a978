<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>FaceNames</name>
    <message>
        <source>picture %1</source>
        <translation>immagine %1</translation>
    </message>
</context>
<context>
    <name>LeadersFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossibile scrivere il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file «%1». %2</translation>
    </message>
    <message>
        <source>A link to a file that is not the player&apos;s own</source>
        <translation>Un collegamento a un file che non è del giocatore</translation>
    </message>
    <message>
        <source>A link that is not the player&apos;s own</source>
        <translation>Un collegamento che non è del giocatore</translation>
    </message>
</context>
<context>
    <name>MakeSet</name>
    <message>
        <source>Turns a folder of photos into a picture set for Tavilo, the memory game of pairs.</source>
        <translation>Trasforma una cartella di foto in una serie di immagini per Tavilo, il gioco del memory.</translation>
    </message>
    <message>
        <source>It takes the first %1 pictures in PICTURES_FOLDER that it can read, in the natural order of their file names (2 before 10), turned upright as their EXIF orientation says. It reads these formats here: %2.</source>
        <translation>Prende le prime %1 immagini leggibili in PICTURES_FOLDER, nell’ordine naturale dei nomi dei file (2 prima di 10), raddrizzate secondo il loro orientamento EXIF. Qui legge questi formati: %2.</translation>
    </message>
    <message>
        <source>Each picture is cropped to its centred square and scaled smoothly to %1 x %1 pixels. The set is written as the folder NAME holding 1.bmp to %2.bmp (24-bit BMP), the back of the tiles as Space.bmp, and names.txt, which names each face after its photo&apos;s file name without the extension (&quot;7=Grandma&quot;), for screen readers.</source>
        <translation>Ogni immagine viene ritagliata al suo quadrato centrale e ridimensionata con interpolazione a %1 x %1 pixel. La serie viene scritta come cartella NAME con i file da 1.bmp a %2.bmp (BMP a 24 bit), il dorso delle tessere come Space.bmp e names.txt, che dà a ogni immagine il nome del file della sua foto senza estensione («7=Nonna»), per i lettori di schermo.</translation>
    </message>
    <message>
        <source>Folders and hidden files in PICTURES_FOLDER are passed over. A file that is no readable picture is named on standard error, with the reason, and skipped: so are FIFOs and devices, SVG drawings, and pictures larger than %1 pixels a side or %2 million in all. With fewer than %3 readable pictures nothing is written.</source>
        <translation>Le cartelle e i file nascosti in PICTURES_FOLDER vengono ignorati. Un file che non è un’immagine leggibile viene indicato sullo standard error, con il motivo, e saltato; così anche FIFO e dispositivi, disegni SVG e immagini più grandi di %1 pixel per lato o di %2 milioni in tutto. Con meno di %3 immagini leggibili non viene scritto nulla.</translation>
    </message>
    <message>
        <source>The set is written to a hidden folder first and renamed into place once it is complete, so a failure, or Ctrl+C, leaves nothing behind. An existing set is never overwritten without --replace, and --replace replaces only a folder that holds nothing but a set&apos;s files, never the folder of the photos.</source>
        <translation>La serie viene scritta prima in una cartella nascosta e rinominata solo quando è completa, così un errore, o Ctrl+C, non lascia nulla. Una serie esistente non viene mai sovrascritta senza --replace, e --replace sostituisce solo una cartella che contiene soltanto i file di una serie, mai la cartella delle foto.</translation>
    </message>
    <message>
        <source>Tavilo lists your sets in Options, after the sets that come with the game; a set named like one of those is not listed.</source>
        <translation>Tavilo elenca le tue serie in Opzioni, dopo quelle che accompagnano il gioco; una serie con il nome di una di queste non viene elencata.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the set was written, 1 when nothing was written, 2 when the command line is wrong, 130 when stopped.</source>
        <translation>Stato di uscita: 0 se la serie è stata scritta, 1 se non è stato scritto nulla, 2 se la riga di comando è sbagliata, 130 se interrotto.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Try &apos;tavilo-makeset --help&apos; for more information.</source>
        <translation>Prova «tavilo-makeset --help» per saperne di più.</translation>
    </message>
    <message>
        <source>The set&apos;s name as Options lists it; by default the name of PICTURES_FOLDER. It may not begin with &quot;.&quot;, hold &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 bytes.</source>
        <translation>Il nome della serie come lo mostra Opzioni; di norma il nome di PICTURES_FOLDER. Non può iniziare con «.», contenere «/», «\» o caratteri di controllo, né superare %1 byte.</translation>
    </message>
    <message>
        <source>The back of the tiles, made from PICTURE as the faces are. Without it a back is drawn in the style of the game&apos;s own sets.</source>
        <translation>Il dorso delle tessere, ricavato da PICTURE come le immagini. Senza questa opzione viene disegnato un dorso nello stile delle serie del gioco.</translation>
    </message>
    <message>
        <source>Where the set goes, as FOLDER/NAME; made if missing. By default your own sets, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx when XDG_DATA_HOME is unset), here %1.</source>
        <translation>Dove va la serie, come FOLDER/NAME; creata se manca. Di norma le tue serie, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx senza XDG_DATA_HOME), qui %1.</translation>
    </message>
    <message>
        <source>The folder of photos.</source>
        <translation>La cartella delle foto.</translation>
    </message>
    <message>
        <source>which folder of pictures? Name it last.</source>
        <translation>quale cartella di immagini? Indicala per ultima.</translation>
    </message>
    <message numerus="yes">
        <source>one folder of pictures at a time, not %n: %1</source>
        <translation>
            <numerusform>una cartella di immagini alla volta, non %n: %1</numerusform>
            <numerusform>una cartella di immagini alla volta, non %n: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>una serie non può chiamarsi «%1»: %2</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2 (the name is the folder&apos;s; choose another with --name)</source>
        <translation>una serie non può chiamarsi «%1»: %2 (il nome è quello della cartella; scegline un altro con --name)</translation>
    </message>
    <message>
        <source>there is a set &quot;%1&quot; in %2 already; --replace replaces it</source>
        <translation>c’è già una serie «%1» in %2; --replace la sostituisce</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>skipped %1: its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>%1 saltato: il suo nome non è UTF-8 valido, quindi non si può aprire per nome; rinominalo per usarlo</translation>
    </message>
    <message>
        <source>stopped; nothing was written</source>
        <translation>interrotto; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>[%1/%2] Reading %3</source>
        <translation>[%1/%2] Lettura di %3</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>%1 saltato: %2</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels; it will look blurred</source>
        <translation>%1 ha solo %2 x %3 pixel; l’immagine risulterà sfocata</translation>
    </message>
    <message numerus="yes">
        <source>found %n readable picture(s) in %1, but a set needs %2; nothing was written</source>
        <translation>
            <numerusform>trovata %n immagine leggibile in %1, ma una serie ne richiede %2; non è stato scritto nulla</numerusform>
            <numerusform>trovate %n immagini leggibili in %1, ma una serie ne richiede %2; non è stato scritto nulla</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Scrittura della serie: %1 di %2 file</translation>
    </message>
    <message numerus="yes">
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further file(s) were not used.</source>
        <translation>
            <numerusform>Creata la serie «%1» in %2 da %3 immagini; %n altro file non è stato usato.</numerusform>
            <numerusform>Creata la serie «%1» in %2 da %3 immagini; altri %n file non sono stati usati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures.</source>
        <translation>Creata la serie «%1» in %2 da %3 immagini.</translation>
    </message>
    <message>
        <source>note: Tavilo comes with a set named &quot;%1&quot;, which Options lists instead of yours; --name gives yours another name.</source>
        <translation>nota: Tavilo ha già una serie chiamata «%1», che Opzioni mostra al posto della tua; --name dà un altro nome alla tua.</translation>
    </message>
    <message>
        <source>Choose it in Tavilo&apos;s Options.</source>
        <translation>Sceglila nelle Opzioni di Tavilo.</translation>
    </message>
    <message>
        <source>Replace a set of the same name in FOLDER, when it is a whole set and nothing else: Space.bmp, 1.bmp to %1.bmp, and names files (names.txt, names.de.txt).</source>
        <translation>Sostituisce una serie con lo stesso nome in FOLDER, se è completa e non contiene altro: Space.bmp, i file da 1.bmp a %1.bmp e i file dei nomi (names.txt, names.it.txt).</translation>
    </message>
    <message>
        <source>Gives each face a partner picture, which the other tile of its pair shows: the first %1 pictures of FOLDER that can be read, in the same natural order, become 1b.bmp to %1b.bmp, named in names.txt after their file names (&quot;7b=Grandpa&quot;). Every face needs its partner: with fewer readable pictures in FOLDER nothing is written. FOLDER may be neither PICTURES_FOLDER nor the folder the set goes into.</source>
        <translation>Dà a ogni immagine una compagna, mostrata dall’altra tessera della sua coppia: le prime %1 immagini leggibili di FOLDER, nello stesso ordine naturale, diventano da 1b.bmp a %1b.bmp, chiamate in names.txt col nome del loro file («7b=Nonno»). Ogni immagine ha bisogno della sua compagna: con meno immagini leggibili in FOLDER non viene scritto nulla. FOLDER non può essere né PICTURES_FOLDER né la cartella in cui va la serie.</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Please reinstall Tavilo</source>
        <translation>Reinstalla Tavilo</translation>
    </message>
    <message>
        <source>Tavilo: Error!</source>
        <translation>Tavilo: errore!</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>The picture set &quot;%1&quot; cannot be opened: %2</source>
        <translation>Impossibile aprire la serie di immagini «%1»: %2</translation>
    </message>
</context>
<context>
    <name>OwnSets</name>
    <message>
        <source>Tavilo comes with a set named &quot;%1&quot;, which Options would list instead of yours</source>
        <translation>Tavilo ha già una serie chiamata «%1», che Opzioni mostrerebbe al posto della tua</translation>
    </message>
    <message>
        <source>you have a set named &quot;%1&quot; already</source>
        <translation>hai già una serie chiamata «%1»</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossibile leggere il file «%1». %2</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <translation>Giocatore %1</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>Vince %1!</translation>
    </message>
    <message>
        <source>A draw: %1 share the highest score!</source>
        <translation>Pareggio: %1 hanno il punteggio più alto!</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1: %2 punti</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation>Il file supera i %1 byte</translation>
    </message>
</context>
<context>
    <name>SetMaker</name>
    <message>
        <source>the picture is %1 x %2 pixels, too large to read (a %3 picture may have at most %4 pixels a side and %5 million in all)</source>
        <translation>l’immagine è %1 x %2 pixel, troppo grande da leggere (un’immagine %3 può avere al massimo %4 pixel per lato e %5 milioni in tutto)</translation>
    </message>
    <message>
        <source>progressive JPEG</source>
        <translation>JPEG progressiva</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels in %3 scans, too many to read (a JPEG of this size may have at most %4 scans)</source>
        <translation>l’immagine è %1 x %2 pixel in %3 scansioni, troppe da leggere (un JPEG di queste dimensioni può avere al massimo %4 scansioni)</translation>
    </message>
    <message>
        <source>not a picture in a format this program reads</source>
        <translation>non è un’immagine in un formato che questo programma legge</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short (%1)</source>
        <translation>l’immagine è danneggiata o troncata (%1)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>nessuna immagine</translation>
    </message>
    <message>
        <source>a set needs a name</source>
        <translation>una serie ha bisogno di un nome</translation>
    </message>
    <message>
        <source>a name beginning with &quot;.&quot; is hidden from the game&apos;s list of sets</source>
        <translation>un nome che inizia con «.» non compare nell’elenco delle serie del gioco</translation>
    </message>
    <message>
        <source>a folder name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>un nome di cartella non può contenere «/» o «\»</translation>
    </message>
    <message>
        <source>a folder name cannot hold control characters</source>
        <translation>un nome di cartella non può contenere caratteri di controllo</translation>
    </message>
    <message>
        <source>a set&apos;s name cannot hold characters that change the direction of writing; letters of any script are welcome</source>
        <translation>il nome di una serie non può contenere caratteri che cambiano la direzione della scrittura; le lettere di qualsiasi alfabeto sono benvenute</translation>
    </message>
    <message>
        <source>a set&apos;s name needs a visible character, or Options shows an empty entry</source>
        <translation>il nome di una serie ha bisogno di un carattere visibile, altrimenti Opzioni mostra una voce vuota</translation>
    </message>
    <message>
        <source>the name is %1 bytes long; a folder name holds at most %2</source>
        <translation>il nome è lungo %1 byte; un nome di cartella ne contiene al massimo %2</translation>
    </message>
    <message>
        <source>%1 is no set folder; it is left as it is</source>
        <translation>%1 non è una cartella di serie; viene lasciata com’è</translation>
    </message>
    <message>
        <source>%1 holds the photos the set is made of; it is left as it is</source>
        <translation>%1 contiene le foto di cui è fatta la serie; viene lasciata com’è</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is</source>
        <translation>impossibile leggere %1; viene lasciata com’è</translation>
    </message>
    <message>
        <source>%1 holds %2, which no picture set of this program holds; only a set it made is replaced, and this folder is left as it is</source>
        <translation>%1 contiene %2, che nessuna serie di immagini di questo programma contiene; si sostituisce solo una serie creata da esso, e questa cartella viene lasciata com’è</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>non esiste la cartella %1</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>cannot read the folder %1</source>
        <translation>impossibile leggere la cartella %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>impossibile aprirlo: %1</translation>
    </message>
    <message>
        <source>an SVG drawing is not read, as it may bring in other files</source>
        <translation>un disegno SVG non viene letto, perché può includere altri file</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>l’immagine è troncata</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>una serie non può chiamarsi «%1»: %2</translation>
    </message>
    <message>
        <source>a set needs %1 faces</source>
        <translation>una serie ha bisogno di %1 immagini</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>a set named &quot;%1&quot; is already in %2</source>
        <translation>c’è già una serie chiamata «%1» in %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1</source>
        <translation>impossibile scrivere nella cartella %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>cannot replace the set %1</source>
        <translation>impossibile sostituire la serie %1</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1</source>
        <translation>impossibile collocare la serie in %1</translation>
    </message>
    <message>
        <source>%1 lacks %2, which every picture set holds; only a whole set is replaced, and this folder is left as it is</source>
        <translation>%1 non contiene %2, che ogni serie di immagini contiene; si sostituisce solo una serie completa, e questa cartella viene lasciata com’è</translation>
    </message>
    <message>
        <source>%1 belongs to another user; it is left as it is</source>
        <translation>%1 appartiene a un altro utente; viene lasciata com’è</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1: %2</source>
        <translation>impossibile scrivere nella cartella %1: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was to be written, was moved or replaced by someone else</source>
        <translation>la cartella %1, in cui doveva essere scritta la serie, è stata spostata o sostituita da qualcun altro</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was written, was moved or replaced by someone else</source>
        <translation>la cartella %1, in cui è stata scritta la serie, è stata spostata o sostituita da qualcun altro</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1: %2</source>
        <translation>impossibile collocare la serie in %1: %2</translation>
    </message>
    <message>
        <source>the set %1 was moved or replaced by someone else; it is left as it is</source>
        <translation>la serie %1 è stata spostata o sostituita da qualcun altro; viene lasciata com’è</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed (%2) and stays in %3</source>
        <translation>la serie è stata collocata in %1, ma non è stato possibile rimuovere la vecchia serie (%2), che resta in %3</translation>
    </message>
    <message>
        <source>cannot remove the set %1 to replace it: %2; it is left as it is</source>
        <translation>impossibile rimuovere la serie %1 per sostituirla: %2; viene lasciata com’è</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed and stays in %2</source>
        <translation>la serie è stata collocata in %1, ma non è stato possibile rimuovere la vecchia serie, che resta in %2</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>il suo nome non è UTF-8 valido, quindi non si può aprire per nome; rinominalo per usarlo</translation>
    </message>
    <message>
        <source>%1 of the %2 pictures needed: the folder holds no more pictures.</source>
        <translation>%1 delle %2 immagini necessarie: la cartella non contiene altre immagini.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %2 pictures needed: these %n files could not be read:</source>
        <translation>
            <numerusform>%1 delle %2 immagini necessarie: questo %n file non si è potuto leggere:</numerusform>
            <numerusform>%1 delle %2 immagini necessarie: questi %n file non si sono potuti leggere:</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot use %1 as the back: %2</source>
        <translation>impossibile usare %1 come dorso: %2</translation>
    </message>
    <message>
        <source>the folder of partner pictures %1 may be neither the folder of photos nor the folder the set goes into</source>
        <translation>la cartella delle immagini compagne %1 non può essere né la cartella delle foto né la cartella in cui va la serie</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Tavilo v%1
Copyright © 2026 Tavilo developers</source>
        <translation>Tavilo v%1
© 2026 il team di Tavilo</translation>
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
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>36 tiles in six rows of six. The arrow keys move between the tiles, Space or Enter turns one up; F4 shows where a partner lies.</source>
        <translation>36 tessere in sei file da sei. Con le frecce passi da una tessera all’altra, Spazio o Invio ne scopre una; F4 mostra dove si trova la compagna.</translation>
    </message>
    <message>
        <source>Tile %1, empty</source>
        <translation>Tessera %1, vuota</translation>
    </message>
    <message>
        <source>Tile %1, face down</source>
        <translation>Tessera %1, coperta</translation>
    </message>
    <message>
        <source>Tile %1, %2, matched</source>
        <translation>Tessera %1, %2, trovata</translation>
    </message>
    <message>
        <source>Tile %1, %2</source>
        <translation>Tessera %1, %2</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, colonna %2</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>Punti: %1</translation>
    </message>
    <message>
        <source>Hint: tile %1</source>
        <translation>Indizio: tessera %1</translation>
    </message>
    <message>
        <source>Hint: tiles %1 and %2</source>
        <translation>Indizio: tessere %1 e %2</translation>
    </message>
    <message>
        <source>New game, Points %1</source>
        <translation>Nuova partita, punti: %1</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. Points %3</source>
        <translation>Tessera %1, %2, coppia! Punti: %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. Points %3</source>
        <translation>Tessera %1, %2, non è una coppia. Punti: %3</translation>
    </message>
    <message>
        <source>The hint cost %1 points. Points %2</source>
        <translation>L’indizio è costato %1 punti. Punti: %2</translation>
    </message>
    <message>
        <source>All pairs found. Your final score: %1 points.</source>
        <translation>Tutte le coppie trovate! Il tuo punteggio finale: %1.</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. %3, points %4</source>
        <translation>Tessera %1, %2, coppia! %3, punti: %4</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. %3, points %4</source>
        <translation>Tessera %1, %2, non è una coppia. %3, punti: %4</translation>
    </message>
    <message>
        <source>The hint cost %1 points. %2, points %3</source>
        <translation>L’indizio è costato %1 punti. %2, punti: %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 points</source>
        <translation>Tocca a %1, %2 punti</translation>
    </message>
    <message>
        <source>All pairs found. %1 wins with %2 points.</source>
        <translation>Tutte le coppie trovate! Vince %1 con %2 punti.</translation>
    </message>
    <message>
        <source>All pairs found. A draw: %1 share the highest score, %2 points.</source>
        <translation>Tutte le coppie trovate! Pareggio: %1 hanno il punteggio più alto, %2 punti.</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 punti</translation>
    </message>
    <message>
        <source>New game, Points %1. The frame is on tile %2</source>
        <translation>Nuova partita, punti: %1. Il riquadro è sulla tessera %2</translation>
    </message>
    <message>
        <source>Edge of the board, tile %1</source>
        <translation>Bordo del tabellone, tessera %1</translation>
    </message>
    <message>
        <source>the word %1</source>
        <translation>la parola %1</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>immagine di %1</translation>
    </message>
</context>
<context>
    <name>TLeadersWaitNotice</name>
    <message>
        <source>Waiting for another Tavilo game that is using the leaders table...</source>
        <translation>In attesa di un’altra partita di Tavilo che sta usando la classifica…</translation>
    </message>
</context>
<context>
    <name>TLeadersWindow</name>
    <message>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Are you shure?</source>
        <translation>Vuoi davvero azzerare la classifica?</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Enter, OK or a click anywhere closes the window.</source>
        <translation>Invio, OK o un clic in qualsiasi punto chiude la finestra.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Show!</source>
        <translation>Indizio!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Informazioni su Tavilo</translation>
    </message>
    <message>
        <source>Tavilo: %1</source>
        <translation>Tavilo: %1</translation>
    </message>
    <message>
        <source>Players…</source>
        <translation>Giocatori…</translation>
    </message>
    <message>
        <source>Pictures and words</source>
        <translation>Immagini e parole</translation>
    </message>
    <message>
        <source>One tile of each pair shows its picture&apos;s name, to read.</source>
        <translation>Una tessera di ogni coppia mostra il nome della sua immagine, da leggere.</translation>
    </message>
    <message>
        <source>The picture set “%1” does not name all its pictures, so its pairs cannot be pictures and words.</source>
        <translation>La serie «%1» non dà un nome a tutte le sue immagini, quindi le sue coppie non possono essere immagini e parole.</translation>
    </message>
    <message>
        <source>Picture sets…</source>
        <translation>Serie di immagini…</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>Input your name</source>
        <translation>Scrivi il tuo nome</translation>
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
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Pausa</translation>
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
        <translation>Scegli una cartella di foto</translation>
    </message>
    <message>
        <source>Give the tiles a back of your own picture? With No, a back is drawn for the set.</source>
        <translation>Vuoi dare alle tessere un dorso con una tua immagine? Se scegli No, viene disegnato un dorso per la serie.</translation>
    </message>
    <message>
        <source>Back of the tiles</source>
        <translation>Dorso delle tessere</translation>
    </message>
    <message>
        <source>Choose a picture for the back</source>
        <translation>Scegli un’immagine per il dorso</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Serie di immagini</translation>
    </message>
    <message>
        <source>Your picture sets:</source>
        <translation>Le tue serie di immagini:</translation>
    </message>
    <message>
        <source>New from a folder…</source>
        <translation>Nuova da una cartella…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Your picture sets</source>
        <translation>Le tue serie di immagini</translation>
    </message>
    <message>
        <source>Progress of the new set</source>
        <translation>Avanzamento della nuova serie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>Nuova serie di immagini</translation>
    </message>
    <message>
        <source>Name of the new set:</source>
        <translation>Nome della nuova serie:</translation>
    </message>
    <message>
        <source>Cannot name a set &quot;%1&quot;: %2</source>
        <translation>Una serie non può chiamarsi «%1»: %2</translation>
    </message>
    <message>
        <source>Reading the photos of %1…</source>
        <translation>Lettura delle foto di %1…</translation>
    </message>
    <message>
        <source>Read photo %1 of %2: %3</source>
        <translation>Letta la foto %1 di %2: %3</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 saltato: %2</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Scrittura della serie: %1 di %2 file</translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot;. Choose it in Options.</source>
        <translation>La serie «%1» è pronta. Sceglila in Opzioni.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Interrotto; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Non è stato scritto nulla: %1</translation>
    </message>
    <message>
        <source>Rename picture set</source>
        <translation>Rinomina la serie di immagini</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>Nuovo nome per «%1»:</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;; it is left as it is.</source>
        <translation>Impossibile rinominare «%1» in «%2»; resta com’è.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>«%1» ora si chiama «%2».</translation>
    </message>
    <message>
        <source>Move the picture set &quot;%1&quot; to the trash? You can bring it back from there.</source>
        <translation>Spostare la serie di immagini «%1» nel cestino? Da lì puoi recuperarla.</translation>
    </message>
    <message>
        <source>Remove picture set</source>
        <translation>Rimuovi serie di immagini</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash; it is left as it is.</source>
        <translation>Impossibile spostare «%1» nel cestino; resta com’è.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the trash.</source>
        <translation>«%1» è nel cestino.</translation>
    </message>
    <message>
        <source>Give each picture a partner from a second folder of photos, for the other tile of its pair? With No, both tiles of a pair show the same picture.</source>
        <translation>Vuoi dare a ogni immagine una compagna da una seconda cartella di foto, per l’altra tessera della sua coppia? Se scegli No, le due tessere di una coppia mostrano la stessa immagine.</translation>
    </message>
    <message>
        <source>Partner pictures</source>
        <translation>Immagini compagne</translation>
    </message>
    <message>
        <source>Choose the folder of partner pictures</source>
        <translation>Scegli la cartella delle immagini compagne</translation>
    </message>
</context>
<context>
    <name>TPlayersWindow</name>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>One player plays alone; two to four take turns.</source>
        <translation>Un giocatore gioca da solo; da due a quattro giocano a turno.</translation>
    </message>
    <message>
        <source>&amp;Number of players:</source>
        <translation>&amp;Numero di giocatori:</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>Giocatore &amp;%1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TScoreboard</name>
    <message>
        <source>%1 %2 points</source>
        <translation>%1: %2 punti</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
</context>
<context>
    <name>TileClick</name>
    <message>
        <source>Congratulations!!!</source>
        <translation>Complimenti!!!</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>A memory game of pairs: turn up two tiles at a time; a pair stays up and earns 100 points, a mismatch costs 10 and turns back.</source>
        <translation>Un gioco di memoria: scopri due tessere alla volta; una coppia resta scoperta e vale 100 punti, due diverse costano 10 e si ricoprono.</translation>
    </message>
    <message>
        <source>The points of the game in progress</source>
        <translation>I punti della partita in corso</translation>
    </message>
    <message>
        <source>Leaders</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>The ten best results</source>
        <translation>I dieci migliori risultati</translation>
    </message>
    <message>
        <source>Rank, name and points</source>
        <translation>Posizione, nome e punti</translation>
    </message>
    <message>
        <source>Empties the table once you confirm</source>
        <translation>Svuota la classifica dopo la conferma</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Chiude la finestra</translation>
    </message>
    <message>
        <source>Your result reaches the ten best: type your name and press Enter.</source>
        <translation>Il tuo risultato è tra i dieci migliori: scrivi il tuo nome e premi Invio.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Up to 10 characters; Enter enters the result in the table</source>
        <translation>Fino a 10 caratteri; Invio inserisce il risultato nella classifica</translation>
    </message>
    <message>
        <source>The picture set and how long a mismatched pair stays face up. A change starts a new game when the window closes.</source>
        <translation>La serie di immagini e quanto restano scoperte due tessere diverse. Una modifica avvia una nuova partita quando si chiude la finestra.</translation>
    </message>
    <message>
        <source>Picture set: the pictures on the tiles</source>
        <translation>Serie di immagini: le immagini sulle tessere</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Serie di immagini</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>The set&apos;s pictures, one after another</source>
        <translation>Le immagini della serie, una dopo l’altra</translation>
    </message>
    <message>
        <source>Delay in milliseconds</source>
        <translation>Pausa in millisecondi</translation>
    </message>
    <message>
        <source>How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50</source>
        <translation>Quanto restano scoperte due tessere diverse, da 0 a 2000 ms a passi di 50</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>La pausa</translation>
    </message>
    <message>
        <source>The program&apos;s name, version and maker</source>
        <translation>Nome, versione e autore del programma</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Informazioni su Tavilo</translation>
    </message>
    <message>
        <source>Tavilo&apos;s icon, a blue flower</source>
        <translation>L’icona di Tavilo, un fiore blu</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>Scrive una mail all’autore</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A picture set&apos;s name, its place in the list and the number of sets: &quot;Birds, 2 of 5&quot;</extracomment>
        <translation>%1, %2 di %3</translation>
    </message>
</context>
</TS>
