<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>FaceNames</name>
    <message>
        <source>picture %1</source>
        <translation>figura %1</translation>
    </message>
</context>
<context>
    <name>LeadersFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Não foi possível gravar o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não foi possível criar o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>A link to a file that is not the player&apos;s own</source>
        <translation>Um link para um arquivo que não é do jogador</translation>
    </message>
    <message>
        <source>A link that is not the player&apos;s own</source>
        <translation>Um link que não é do jogador</translation>
    </message>
</context>
<context>
    <name>MakeSet</name>
    <message>
        <source>Turns a folder of photos into a picture set for Tavilo, the memory game of pairs.</source>
        <translation>Transforma uma pasta de fotos num conjunto de figuras para o Tavilo, o jogo da memória.</translation>
    </message>
    <message>
        <source>It takes the first %1 pictures in PICTURES_FOLDER that it can read, in the natural order of their file names (2 before 10), turned upright as their EXIF orientation says. It reads these formats here: %2.</source>
        <translation>Pega as primeiras %1 imagens legíveis de PICTURES_FOLDER, na ordem natural dos nomes dos arquivos (2 antes de 10), endireitadas conforme a orientação EXIF. Aqui lê estes formatos: %2.</translation>
    </message>
    <message>
        <source>Each picture is cropped to its centred square and scaled smoothly to %1 x %1 pixels. The set is written as the folder NAME holding 1.bmp to %2.bmp (24-bit BMP), the back of the tiles as Space.bmp, and names.txt, which names each face after its photo&apos;s file name without the extension (&quot;7=Grandma&quot;), for screen readers.</source>
        <translation>Cada imagem é recortada no seu quadrado central e redimensionada suavemente para %1 x %1 pixels. O conjunto é gravado como a pasta NAME com 1.bmp a %2.bmp (BMP de 24 bits), o verso das peças como Space.bmp e names.txt, que nomeia cada figura pelo nome do arquivo da sua foto sem a extensão (“7=Vovó”), para leitores de tela.</translation>
    </message>
    <message>
        <source>Folders and hidden files in PICTURES_FOLDER are passed over. A file that is no readable picture is named on standard error, with the reason, and skipped: so are FIFOs and devices, SVG drawings, and pictures larger than %1 pixels a side or %2 million in all. With fewer than %3 readable pictures nothing is written.</source>
        <translation>Pastas e arquivos ocultos em PICTURES_FOLDER são ignorados. Um arquivo que não é uma imagem legível é informado na saída de erro, com o motivo, e pulado; o mesmo vale para FIFOs e dispositivos, desenhos SVG e imagens com mais de %1 pixels de lado ou %2 milhões no total. Com menos de %3 imagens legíveis nada é gravado.</translation>
    </message>
    <message>
        <source>The set is written to a hidden folder first and renamed into place once it is complete, so a failure, or Ctrl+C, leaves nothing behind. An existing set is never overwritten without --replace, and --replace replaces only a folder that holds nothing but a set&apos;s files, never the folder of the photos.</source>
        <translation>O conjunto é gravado primeiro numa pasta oculta e renomeado quando está completo, então uma falha, ou Ctrl+C, não deixa nada para trás. Um conjunto existente nunca é substituído sem --replace, e --replace só substitui uma pasta que contenha apenas os arquivos de um conjunto, nunca a pasta das fotos.</translation>
    </message>
    <message>
        <source>Tavilo lists your sets in Options, after the sets that come with the game; a set named like one of those is not listed.</source>
        <translation>O Tavilo lista seus conjuntos em Opções, depois dos que vêm com o jogo; um conjunto com o nome de um deles não aparece.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the set was written, 1 when nothing was written, 2 when the command line is wrong, 130 when stopped.</source>
        <translation>Código de saída: 0 quando o conjunto foi gravado, 1 quando nada foi gravado, 2 quando a linha de comando está errada, 130 quando interrompido.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Try &apos;tavilo-makeset --help&apos; for more information.</source>
        <translation>Experimente “tavilo-makeset --help” para saber mais.</translation>
    </message>
    <message>
        <source>The set&apos;s name as Options lists it; by default the name of PICTURES_FOLDER. It may not begin with &quot;.&quot;, hold &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 bytes.</source>
        <translation>O nome do conjunto como Opções o mostra; por padrão, o nome de PICTURES_FOLDER. Não pode começar com “.”, conter “/”, “\” ou caracteres de controle, nem passar de %1 bytes.</translation>
    </message>
    <message>
        <source>The back of the tiles, made from PICTURE as the faces are. Without it a back is drawn in the style of the game&apos;s own sets.</source>
        <translation>O verso das peças, feito a partir de PICTURE como as figuras. Sem esta opção, é desenhado um verso no estilo dos conjuntos do jogo.</translation>
    </message>
    <message>
        <source>Where the set goes, as FOLDER/NAME; made if missing. By default your own sets, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx when XDG_DATA_HOME is unset), here %1.</source>
        <translation>Para onde vai o conjunto, como FOLDER/NAME; a pasta é criada se faltar. Por padrão seus próprios conjuntos, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx sem XDG_DATA_HOME), aqui %1.</translation>
    </message>
    <message>
        <source>The folder of photos.</source>
        <translation>A pasta das fotos.</translation>
    </message>
    <message>
        <source>which folder of pictures? Name it last.</source>
        <translation>qual pasta de imagens? Informe-a por último.</translation>
    </message>
    <message numerus="yes">
        <source>one folder of pictures at a time, not %n: %1</source>
        <translation>
            <numerusform>uma pasta de imagens por vez, não %n: %1</numerusform>
            <numerusform>uma pasta de imagens por vez, não %n: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>um conjunto não pode se chamar “%1”: %2</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2 (the name is the folder&apos;s; choose another with --name)</source>
        <translation>um conjunto não pode se chamar “%1”: %2 (o nome é o da pasta; escolha outro com --name)</translation>
    </message>
    <message>
        <source>there is a set &quot;%1&quot; in %2 already; --replace replaces it</source>
        <translation>já existe um conjunto “%1” em %2; --replace o substitui</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; nada foi gravado</translation>
    </message>
    <message>
        <source>skipped %1: its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>%1 pulado: o nome não é UTF-8 válido, então não pode ser aberto pelo nome; renomeie-o para usá-lo</translation>
    </message>
    <message>
        <source>stopped; nothing was written</source>
        <translation>interrompido; nada foi gravado</translation>
    </message>
    <message>
        <source>[%1/%2] Reading %3</source>
        <translation>[%1/%2] Lendo %3</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>%1 pulado: %2</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels; it will look blurred</source>
        <translation>%1 tem só %2 x %3 pixels; a imagem vai ficar borrada</translation>
    </message>
    <message numerus="yes">
        <source>found %n readable picture(s) in %1, but a set needs %2; nothing was written</source>
        <translation>
            <numerusform>%n imagem legível encontrada em %1, mas um conjunto precisa de %2; nada foi gravado</numerusform>
            <numerusform>%n imagens legíveis encontradas em %1, mas um conjunto precisa de %2; nada foi gravado</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Gravando o conjunto: %1 de %2 arquivos</translation>
    </message>
    <message numerus="yes">
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further file(s) were not used.</source>
        <translation>
            <numerusform>O conjunto “%1” foi criado em %2 com %3 imagens; %n outro arquivo não foi usado.</numerusform>
            <numerusform>O conjunto “%1” foi criado em %2 com %3 imagens; %n outros arquivos não foram usados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures.</source>
        <translation>O conjunto “%1” foi criado em %2 com %3 imagens.</translation>
    </message>
    <message>
        <source>note: Tavilo comes with a set named &quot;%1&quot;, which Options lists instead of yours; --name gives yours another name.</source>
        <translation>nota: o Tavilo vem com um conjunto chamado “%1”, que Opções mostra no lugar do seu; --name dá outro nome ao seu.</translation>
    </message>
    <message>
        <source>Choose it in Tavilo&apos;s Options.</source>
        <translation>Escolha-o nas Opções do Tavilo.</translation>
    </message>
    <message>
        <source>Replace a set of the same name in FOLDER, when it is a whole set and nothing else: Space.bmp, 1.bmp to %1.bmp, and names files (names.txt, names.de.txt).</source>
        <translation>Substitui um conjunto de mesmo nome em FOLDER quando ele está completo e não contém mais nada: Space.bmp, 1.bmp a %1.bmp e os arquivos de nomes (names.txt, names.pt_BR.txt).</translation>
    </message>
    <message>
        <source>Gives each face a partner picture, which the other tile of its pair shows: the first %1 pictures of FOLDER that can be read, in the same natural order, become 1b.bmp to %1b.bmp, named in names.txt after their file names (&quot;7b=Grandpa&quot;). Every face needs its partner: with fewer readable pictures in FOLDER nothing is written. FOLDER may be neither PICTURES_FOLDER nor the folder the set goes into.</source>
        <translation>Dá a cada figura uma figura parceira, mostrada pela outra peça do seu par: as primeiras %1 figuras legíveis de FOLDER, na mesma ordem natural, viram 1b.bmp a %1b.bmp, nomeadas em names.txt pelo nome do arquivo (“7b=Vovô”). Cada figura precisa da sua parceira: com menos figuras legíveis em FOLDER nada é gravado. FOLDER não pode ser PICTURES_FOLDER nem a pasta para onde vai o conjunto.</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Please reinstall Tavilo</source>
        <translation>Reinstale o Tavilo</translation>
    </message>
    <message>
        <source>Tavilo: Error!</source>
        <translation>Tavilo: erro!</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>The picture set &quot;%1&quot; cannot be opened: %2</source>
        <translation>Não foi possível abrir o conjunto de figuras “%1”: %2</translation>
    </message>
</context>
<context>
    <name>OwnSets</name>
    <message>
        <source>Tavilo comes with a set named &quot;%1&quot;, which Options would list instead of yours</source>
        <translation>o Tavilo vem com um conjunto chamado “%1”, que Opções mostraria no lugar do seu</translation>
    </message>
    <message>
        <source>you have a set named &quot;%1&quot; already</source>
        <translation>você já tem um conjunto chamado “%1”</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não foi possível abrir o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Não foi possível ler o arquivo “%1”. %2</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>%1 venceu!</translation>
    </message>
    <message>
        <source>A draw: %1 share the highest score!</source>
        <translation>Empate: %1 dividem a maior pontuação!</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1: %2 pontos</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation>O arquivo tem mais de %1 bytes</translation>
    </message>
</context>
<context>
    <name>SetMaker</name>
    <message>
        <source>the picture is %1 x %2 pixels, too large to read (a %3 picture may have at most %4 pixels a side and %5 million in all)</source>
        <translation>a imagem tem %1 x %2 pixels, grande demais para ler (uma imagem %3 pode ter no máximo %4 pixels de lado e %5 milhões no total)</translation>
    </message>
    <message>
        <source>progressive JPEG</source>
        <translation>JPEG progressiva</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels in %3 scans, too many to read (a JPEG of this size may have at most %4 scans)</source>
        <translation>a imagem tem %1 x %2 pixels em %3 varreduras, demais para ler (um JPEG deste tamanho pode ter no máximo %4 varreduras)</translation>
    </message>
    <message>
        <source>not a picture in a format this program reads</source>
        <translation>não é uma imagem num formato que este programa lê</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short (%1)</source>
        <translation>a imagem está danificada ou incompleta (%1)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>nenhuma imagem</translation>
    </message>
    <message>
        <source>a set needs a name</source>
        <translation>um conjunto precisa de um nome</translation>
    </message>
    <message>
        <source>a name beginning with &quot;.&quot; is hidden from the game&apos;s list of sets</source>
        <translation>um nome que começa com “.” não aparece na lista de conjuntos do jogo</translation>
    </message>
    <message>
        <source>a folder name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>um nome de pasta não pode conter “/” nem “\”</translation>
    </message>
    <message>
        <source>a folder name cannot hold control characters</source>
        <translation>um nome de pasta não pode conter caracteres de controle</translation>
    </message>
    <message>
        <source>a set&apos;s name cannot hold characters that change the direction of writing; letters of any script are welcome</source>
        <translation>o nome de um conjunto não pode conter caracteres que mudam a direção da escrita; letras de qualquer alfabeto são bem-vindas</translation>
    </message>
    <message>
        <source>a set&apos;s name needs a visible character, or Options shows an empty entry</source>
        <translation>o nome de um conjunto precisa de um caractere visível, senão Opções mostra uma entrada vazia</translation>
    </message>
    <message>
        <source>the name is %1 bytes long; a folder name holds at most %2</source>
        <translation>o nome tem %1 bytes; um nome de pasta comporta no máximo %2</translation>
    </message>
    <message>
        <source>%1 is no set folder; it is left as it is</source>
        <translation>%1 não é uma pasta de conjunto; fica como está</translation>
    </message>
    <message>
        <source>%1 holds the photos the set is made of; it is left as it is</source>
        <translation>%1 contém as fotos das quais o conjunto é feito; fica como está</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is</source>
        <translation>não é possível ler %1; fica como está</translation>
    </message>
    <message>
        <source>%1 holds %2, which no picture set of this program holds; only a set it made is replaced, and this folder is left as it is</source>
        <translation>%1 contém %2, que nenhum conjunto de figuras deste programa contém; só é substituído um conjunto feito por ele, e esta pasta fica como está</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>não existe a pasta %1</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>cannot read the folder %1</source>
        <translation>não é possível ler a pasta %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>não pode ser aberto: %1</translation>
    </message>
    <message>
        <source>an SVG drawing is not read, as it may bring in other files</source>
        <translation>um desenho SVG não é lido, pois pode incluir outros arquivos</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>a imagem está incompleta</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>um conjunto não pode se chamar “%1”: %2</translation>
    </message>
    <message>
        <source>a set needs %1 faces</source>
        <translation>um conjunto precisa de %1 figuras</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>a set named &quot;%1&quot; is already in %2</source>
        <translation>já existe um conjunto chamado “%1” em %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1</source>
        <translation>não é possível gravar na pasta %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>cannot replace the set %1</source>
        <translation>não é possível substituir o conjunto %1</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1</source>
        <translation>não é possível colocar o conjunto em %1</translation>
    </message>
    <message>
        <source>%1 lacks %2, which every picture set holds; only a whole set is replaced, and this folder is left as it is</source>
        <translation>%1 não contém %2, que todo conjunto de figuras contém; só é substituído um conjunto completo, e esta pasta fica como está</translation>
    </message>
    <message>
        <source>%1 belongs to another user; it is left as it is</source>
        <translation>%1 pertence a outro usuário; fica como está</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1: %2</source>
        <translation>não é possível gravar na pasta %1: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was to be written, was moved or replaced by someone else</source>
        <translation>a pasta %1, na qual o conjunto seria gravado, foi movida ou substituída por outra pessoa</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was written, was moved or replaced by someone else</source>
        <translation>a pasta %1, na qual o conjunto foi gravado, foi movida ou substituída por outra pessoa</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1: %2</source>
        <translation>não é possível colocar o conjunto em %1: %2</translation>
    </message>
    <message>
        <source>the set %1 was moved or replaced by someone else; it is left as it is</source>
        <translation>o conjunto %1 foi movido ou substituído por outra pessoa; fica como está</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed (%2) and stays in %3</source>
        <translation>o conjunto foi colocado em %1, mas o conjunto antigo não pôde ser removido (%2) e continua em %3</translation>
    </message>
    <message>
        <source>cannot remove the set %1 to replace it: %2; it is left as it is</source>
        <translation>não é possível remover o conjunto %1 para substituí-lo: %2; fica como está</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed and stays in %2</source>
        <translation>o conjunto foi colocado em %1, mas o conjunto antigo não pôde ser removido e continua em %2</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>o nome não é UTF-8 válido, então não pode ser aberto pelo nome; renomeie-o para usá-lo</translation>
    </message>
    <message>
        <source>%1 of the %2 pictures needed: the folder holds no more pictures.</source>
        <translation>%1 das %2 imagens necessárias: a pasta não tem mais imagens.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %2 pictures needed: these %n files could not be read:</source>
        <translation>
            <numerusform>%1 das %2 imagens necessárias: este %n arquivo não pôde ser lido:</numerusform>
            <numerusform>%1 das %2 imagens necessárias: estes %n arquivos não puderam ser lidos:</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot use %1 as the back: %2</source>
        <translation>não é possível usar %1 como verso: %2</translation>
    </message>
    <message>
        <source>the folder of partner pictures %1 may be neither the folder of photos nor the folder the set goes into</source>
        <translation>a pasta das figuras parceiras %1 não pode ser nem a pasta das fotos nem a pasta para onde vai o conjunto</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Tavilo v%1
Copyright © 2026 Tavilo developers</source>
        <translation>Tavilo v%1
© 2026 a equipe do Tavilo</translation>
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
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>36 tiles in six rows of six. The arrow keys move between the tiles, Space or Enter turns one up; F4 shows where a partner lies.</source>
        <translation>36 peças em seis fileiras de seis. Com as setas você passa de uma peça para outra, Espaço ou Enter vira uma; F4 mostra onde está o par de uma peça.</translation>
    </message>
    <message>
        <source>Tile %1, empty</source>
        <translation>Peça %1, vazia</translation>
    </message>
    <message>
        <source>Tile %1, face down</source>
        <translation>Peça %1, virada para baixo</translation>
    </message>
    <message>
        <source>Tile %1, %2, matched</source>
        <translation>Peça %1, %2, encontrada</translation>
    </message>
    <message>
        <source>Tile %1, %2</source>
        <translation>Peça %1, %2</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fileira %1, coluna %2</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>Hint: tile %1</source>
        <translation>Dica: peça %1</translation>
    </message>
    <message>
        <source>Hint: tiles %1 and %2</source>
        <translation>Dica: peças %1 e %2</translation>
    </message>
    <message>
        <source>New game, Points %1</source>
        <translation>Novo jogo, pontos: %1</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. Points %3</source>
        <translation>Peça %1, %2, par! Pontos: %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. Points %3</source>
        <translation>Peça %1, %2, não é par. Pontos: %3</translation>
    </message>
    <message>
        <source>The hint cost %1 points. Points %2</source>
        <translation>A dica custou %1 pontos. Pontos: %2</translation>
    </message>
    <message>
        <source>All pairs found. Your final score: %1 points.</source>
        <translation>Todos os pares encontrados! Sua pontuação final: %1.</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. %3, points %4</source>
        <translation>Peça %1, %2, par! %3, pontos: %4</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. %3, points %4</source>
        <translation>Peça %1, %2, não é par. %3, pontos: %4</translation>
    </message>
    <message>
        <source>The hint cost %1 points. %2, points %3</source>
        <translation>A dica custou %1 pontos. %2, pontos: %3</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 points</source>
        <translation>Vez de %1, %2 pontos</translation>
    </message>
    <message>
        <source>All pairs found. %1 wins with %2 points.</source>
        <translation>Todos os pares encontrados! %1 venceu com %2 pontos.</translation>
    </message>
    <message>
        <source>All pairs found. A draw: %1 share the highest score, %2 points.</source>
        <translation>Todos os pares encontrados! Empate: %1 dividem a maior pontuação, %2 pontos.</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 pontos</translation>
    </message>
    <message>
        <source>New game, Points %1. The frame is on tile %2</source>
        <translation>Novo jogo, pontos: %1. A moldura está na peça %2</translation>
    </message>
    <message>
        <source>Edge of the board, tile %1</source>
        <translation>Borda do tabuleiro, peça %1</translation>
    </message>
    <message>
        <source>the word %1</source>
        <translation>a palavra %1</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>figura de %1</translation>
    </message>
</context>
<context>
    <name>TLeadersWaitNotice</name>
    <message>
        <source>Waiting for another Tavilo game that is using the leaders table...</source>
        <translation>Aguardando outra partida do Tavilo que está usando os recordes…</translation>
    </message>
</context>
<context>
    <name>TLeadersWindow</name>
    <message>
        <source>Clear</source>
        <translation>Apagar</translation>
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
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Are you shure?</source>
        <translation>Tem certeza de que quer apagar os recordes?</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Enter, OK or a click anywhere closes the window.</source>
        <translation>Enter, OK ou um clique em qualquer lugar fecha a janela.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Show!</source>
        <translation>Dica!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Sobre o Tavilo</translation>
    </message>
    <message>
        <source>Tavilo: %1</source>
        <translation>Tavilo: %1</translation>
    </message>
    <message>
        <source>Players…</source>
        <translation>Jogadores…</translation>
    </message>
    <message>
        <source>Pictures and words</source>
        <translation>Imagens e palavras</translation>
    </message>
    <message>
        <source>One tile of each pair shows its picture&apos;s name, to read.</source>
        <translation>Uma peça de cada par mostra o nome da sua imagem, para ler.</translation>
    </message>
    <message>
        <source>The picture set “%1” does not name all its pictures, so its pairs cannot be pictures and words.</source>
        <translation>O conjunto “%1” não dá nome a todas as suas imagens, então seus pares não podem ser de imagem e palavra.</translation>
    </message>
    <message>
        <source>Picture sets…</source>
        <translation>Conjuntos de figuras…</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>Input your name</source>
        <translation>Digite seu nome</translation>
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
        <translation>Opções</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Figuras</translation>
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
        <translation>Escolha uma pasta de fotos</translation>
    </message>
    <message>
        <source>Give the tiles a back of your own picture? With No, a back is drawn for the set.</source>
        <translation>Dar às peças um verso com uma figura sua? Se escolher Não, será desenhado um verso para o conjunto.</translation>
    </message>
    <message>
        <source>Back of the tiles</source>
        <translation>Verso das peças</translation>
    </message>
    <message>
        <source>Choose a picture for the back</source>
        <translation>Escolha uma figura para o verso</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Conjuntos de figuras</translation>
    </message>
    <message>
        <source>Your picture sets:</source>
        <translation>Seus conjuntos de figuras:</translation>
    </message>
    <message>
        <source>New from a folder…</source>
        <translation>Novo a partir de uma pasta…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your picture sets</source>
        <translation>Seus conjuntos de figuras</translation>
    </message>
    <message>
        <source>Progress of the new set</source>
        <translation>Progresso do novo conjunto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>Novo conjunto de figuras</translation>
    </message>
    <message>
        <source>Name of the new set:</source>
        <translation>Nome do novo conjunto:</translation>
    </message>
    <message>
        <source>Cannot name a set &quot;%1&quot;: %2</source>
        <translation>Um conjunto não pode se chamar “%1”: %2</translation>
    </message>
    <message>
        <source>Reading the photos of %1…</source>
        <translation>Lendo as fotos de %1…</translation>
    </message>
    <message>
        <source>Read photo %1 of %2: %3</source>
        <translation>Foto %1 de %2 lida: %3</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 pulado: %2</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>Gravando o conjunto: %1 de %2 arquivos</translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot;. Choose it in Options.</source>
        <translation>O conjunto “%1” está pronto. Escolha-o em Opções.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>Interrompido; nada foi gravado.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Nada foi gravado: %1</translation>
    </message>
    <message>
        <source>Rename picture set</source>
        <translation>Renomear conjunto de figuras</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>Novo nome para “%1”:</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;; it is left as it is.</source>
        <translation>Não foi possível renomear “%1” para “%2”; ele fica como está.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>“%1” agora se chama “%2”.</translation>
    </message>
    <message>
        <source>Move the picture set &quot;%1&quot; to the trash? You can bring it back from there.</source>
        <translation>Mover o conjunto de figuras “%1” para a lixeira? Você pode recuperá-lo de lá.</translation>
    </message>
    <message>
        <source>Remove picture set</source>
        <translation>Remover conjunto de figuras</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash; it is left as it is.</source>
        <translation>Não foi possível mover “%1” para a lixeira; ele fica como está.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the trash.</source>
        <translation>“%1” está na lixeira.</translation>
    </message>
    <message>
        <source>Give each picture a partner from a second folder of photos, for the other tile of its pair? With No, both tiles of a pair show the same picture.</source>
        <translation>Dar a cada figura uma parceira de uma segunda pasta de fotos, para a outra peça do seu par? Se escolher Não, as duas peças de um par mostram a mesma figura.</translation>
    </message>
    <message>
        <source>Partner pictures</source>
        <translation>Figuras parceiras</translation>
    </message>
    <message>
        <source>Choose the folder of partner pictures</source>
        <translation>Escolha a pasta das figuras parceiras</translation>
    </message>
</context>
<context>
    <name>TPlayersWindow</name>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>One player plays alone; two to four take turns.</source>
        <translation>Um jogador joga sozinho; de dois a quatro jogam em turnos.</translation>
    </message>
    <message>
        <source>&amp;Number of players:</source>
        <translation>&amp;Número de jogadores:</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>Jogador &amp;%1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TScoreboard</name>
    <message>
        <source>%1 %2 points</source>
        <translation>%1: %2 pontos</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
</context>
<context>
    <name>TileClick</name>
    <message>
        <source>Congratulations!!!</source>
        <translation>Parabéns!!!</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>A memory game of pairs: turn up two tiles at a time; a pair stays up and earns 100 points, a mismatch costs 10 and turns back.</source>
        <translation>Um jogo da memória: vire duas peças de cada vez; um par fica à mostra e vale 100 pontos, duas diferentes custam 10 e voltam a ficar viradas para baixo.</translation>
    </message>
    <message>
        <source>The points of the game in progress</source>
        <translation>Os pontos do jogo em andamento</translation>
    </message>
    <message>
        <source>Leaders</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>The ten best results</source>
        <translation>Os dez melhores resultados</translation>
    </message>
    <message>
        <source>Rank, name and points</source>
        <translation>Posição, nome e pontos</translation>
    </message>
    <message>
        <source>Empties the table once you confirm</source>
        <translation>Esvazia a tabela depois que você confirmar</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Fecha a janela</translation>
    </message>
    <message>
        <source>Your result reaches the ten best: type your name and press Enter.</source>
        <translation>Seu resultado está entre os dez melhores: digite seu nome e pressione Enter.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Up to 10 characters; Enter enters the result in the table</source>
        <translation>Até 10 caracteres; Enter registra o resultado na tabela</translation>
    </message>
    <message>
        <source>The picture set and how long a mismatched pair stays face up. A change starts a new game when the window closes.</source>
        <translation>O conjunto de figuras e quanto tempo duas peças diferentes ficam à mostra. Uma mudança começa um novo jogo quando a janela fecha.</translation>
    </message>
    <message>
        <source>Picture set: the pictures on the tiles</source>
        <translation>Conjunto de figuras: as figuras das peças</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>Conjuntos de figuras</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>The set&apos;s pictures, one after another</source>
        <translation>As figuras do conjunto, uma após a outra</translation>
    </message>
    <message>
        <source>Delay in milliseconds</source>
        <translation>Pausa em milissegundos</translation>
    </message>
    <message>
        <source>How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50</source>
        <translation>Quanto tempo duas peças diferentes ficam à mostra, de 0 a 2000 ms em passos de 50</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>A pausa</translation>
    </message>
    <message>
        <source>The program&apos;s name, version and maker</source>
        <translation>O nome, a versão e o autor do programa</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Sobre o Tavilo</translation>
    </message>
    <message>
        <source>Tavilo&apos;s icon, a blue flower</source>
        <translation>O ícone do Tavilo, uma flor azul</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>Escreve um e-mail para o autor</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A picture set&apos;s name, its place in the list and the number of sets: &quot;Birds, 2 of 5&quot;</extracomment>
        <translation>%1, %2 de %3</translation>
    </message>
</context>
</TS>
