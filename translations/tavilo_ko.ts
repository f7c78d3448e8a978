<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>FaceNames</name>
    <message>
        <source>picture %1</source>
        <translation>그림 %1</translation>
    </message>
</context>
<context>
    <name>LeadersFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>‘%1’ 파일에 쓸 수 없습니다. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>‘%1’ 파일을 만들 수 없습니다. %2</translation>
    </message>
    <message>
        <source>A link to a file that is not the player&apos;s own</source>
        <translation>플레이어 본인의 것이 아닌 파일을 가리키는 링크</translation>
    </message>
    <message>
        <source>A link that is not the player&apos;s own</source>
        <translation>플레이어 본인의 것이 아닌 링크</translation>
    </message>
</context>
<context>
    <name>MakeSet</name>
    <message>
        <source>Turns a folder of photos into a picture set for Tavilo, the memory game of pairs.</source>
        <translation>사진 폴더로 짝 맞추기 기억력 게임 Tavilo의 그림 세트를 만듭니다.</translation>
    </message>
    <message>
        <source>It takes the first %1 pictures in PICTURES_FOLDER that it can read, in the natural order of their file names (2 before 10), turned upright as their EXIF orientation says. It reads these formats here: %2.</source>
        <translation>PICTURES_FOLDER에서 읽을 수 있는 처음 %1개의 이미지를 파일 이름의 자연 순서(2가 10보다 먼저)대로 가져와, EXIF 방향 정보에 따라 바로 세웁니다. 여기서 읽을 수 있는 형식: %2.</translation>
    </message>
    <message>
        <source>Each picture is cropped to its centred square and scaled smoothly to %1 x %1 pixels. The set is written as the folder NAME holding 1.bmp to %2.bmp (24-bit BMP), the back of the tiles as Space.bmp, and names.txt, which names each face after its photo&apos;s file name without the extension (&quot;7=Grandma&quot;), for screen readers.</source>
        <translation>각 이미지는 가운데의 정사각형으로 잘라 %1 x %1 픽셀로 부드럽게 크기를 바꿉니다. 그림 세트는 NAME 폴더로 저장되며, 여기에 1.bmp부터 %2.bmp까지(24비트 BMP), 카드 뒷면인 Space.bmp, 그리고 화면 낭독 프로그램을 위해 각 그림에 사진의 파일 이름(확장자 제외)을 붙여 주는 names.txt(“7=할머니”)가 들어갑니다.</translation>
    </message>
    <message>
        <source>Folders and hidden files in PICTURES_FOLDER are passed over. A file that is no readable picture is named on standard error, with the reason, and skipped: so are FIFOs and devices, SVG drawings, and pictures larger than %1 pixels a side or %2 million in all. With fewer than %3 readable pictures nothing is written.</source>
        <translation>PICTURES_FOLDER 안의 폴더와 숨김 파일은 건너뜁니다. 읽을 수 있는 이미지가 아닌 파일은 이유와 함께 표준 오류에 알리고 건너뜁니다. FIFO와 장치, SVG 그림, 한 변이 %1픽셀이나 전체가 %2메가픽셀을 넘는 이미지도 마찬가지입니다. 읽을 수 있는 이미지가 %3개보다 적으면 아무것도 저장하지 않습니다.</translation>
    </message>
    <message>
        <source>The set is written to a hidden folder first and renamed into place once it is complete, so a failure, or Ctrl+C, leaves nothing behind. An existing set is never overwritten without --replace, and --replace replaces only a folder that holds nothing but a set&apos;s files, never the folder of the photos.</source>
        <translation>그림 세트는 먼저 숨김 폴더에 저장하고 다 만든 뒤에 이름을 바꿔 제자리에 놓으므로, 실패하거나 Ctrl+C를 눌러도 아무것도 남지 않습니다. 기존 그림 세트는 --replace 없이는 절대 덮어쓰지 않으며, --replace도 그림 세트 파일만 들어 있는 폴더만 바꾸고 사진 폴더는 절대 바꾸지 않습니다.</translation>
    </message>
    <message>
        <source>Tavilo lists your sets in Options, after the sets that come with the game; a set named like one of those is not listed.</source>
        <translation>Tavilo는 옵션에서 게임에 들어 있는 그림 세트 다음에 내 그림 세트를 보여 줍니다. 게임에 들어 있는 세트와 이름이 같은 세트는 목록에 나오지 않습니다.</translation>
    </message>
    <message>
        <source>Exit status: 0 when the set was written, 1 when nothing was written, 2 when the command line is wrong, 130 when stopped.</source>
        <translation>종료 상태: 그림 세트를 저장했으면 0, 아무것도 저장하지 않았으면 1, 명령줄이 잘못되었으면 2, 중단되었으면 130.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>사용법:</translation>
    </message>
    <message>
        <source>Try &apos;tavilo-makeset --help&apos; for more information.</source>
        <translation>자세한 내용은 ‘tavilo-makeset --help’를 실행하세요.</translation>
    </message>
    <message>
        <source>The set&apos;s name as Options lists it; by default the name of PICTURES_FOLDER. It may not begin with &quot;.&quot;, hold &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 bytes.</source>
        <translation>옵션에 표시되는 그림 세트 이름. 지정하지 않으면 PICTURES_FOLDER의 이름입니다. ‘.’으로 시작하거나, ‘/’, ‘\’, 제어 문자가 들어 있거나, %1바이트보다 길면 안 됩니다.</translation>
    </message>
    <message>
        <source>The back of the tiles, made from PICTURE as the faces are. Without it a back is drawn in the style of the game&apos;s own sets.</source>
        <translation>카드 뒷면. 앞면 그림과 같은 방식으로 PICTURE에서 만듭니다. 지정하지 않으면 게임에 들어 있는 세트의 스타일로 뒷면을 그립니다.</translation>
    </message>
    <message>
        <source>Gives each face a partner picture, which the other tile of its pair shows: the first %1 pictures of FOLDER that can be read, in the same natural order, become 1b.bmp to %1b.bmp, named in names.txt after their file names (&quot;7b=Grandpa&quot;). Every face needs its partner: with fewer readable pictures in FOLDER nothing is written. FOLDER may be neither PICTURES_FOLDER nor the folder the set goes into.</source>
        <translation>각 그림에 짝 그림을 붙여, 짝의 다른 카드에 보여 줍니다. FOLDER에서 읽을 수 있는 처음 %1개의 이미지가 같은 자연 순서로 1b.bmp부터 %1b.bmp까지가 되고, names.txt에 파일 이름으로 이름이 붙습니다(“7b=할아버지”). 모든 그림에 짝이 있어야 하므로 FOLDER에 읽을 수 있는 이미지가 모자라면 아무것도 저장하지 않습니다. FOLDER는 PICTURES_FOLDER일 수도, 그림 세트를 저장할 폴더일 수도 없습니다.</translation>
    </message>
    <message>
        <source>Where the set goes, as FOLDER/NAME; made if missing. By default your own sets, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx when XDG_DATA_HOME is unset), here %1.</source>
        <translation>그림 세트를 저장할 곳(FOLDER/NAME). 없으면 만듭니다. 지정하지 않으면 내 그림 세트의 위치인 $XDG_DATA_HOME/tavilo/Gfx(XDG_DATA_HOME이 설정되지 않았으면 ~/.local/share/tavilo/Gfx)이며, 여기서는 %1입니다.</translation>
    </message>
    <message>
        <source>Replace a set of the same name in FOLDER, when it is a whole set and nothing else: Space.bmp, 1.bmp to %1.bmp, and names files (names.txt, names.de.txt).</source>
        <translation>FOLDER에 있는 같은 이름의 그림 세트를 바꿉니다. 단, 완전한 그림 세트 파일(Space.bmp, 1.bmp부터 %1.bmp까지, 이름 파일 names.txt, names.de.txt)만 있고 다른 것은 없을 때만 바꿉니다.</translation>
    </message>
    <message>
        <source>The folder of photos.</source>
        <translation>사진 폴더.</translation>
    </message>
    <message>
        <source>which folder of pictures? Name it last.</source>
        <translation>어느 이미지 폴더인가요? 명령줄 맨 끝에 지정하세요.</translation>
    </message>
    <message numerus="yes">
        <source>one folder of pictures at a time, not %n: %1</source>
        <translation>
            <numerusform>이미지 폴더는 한 번에 하나만 지정할 수 있습니다(%n개 지정됨): %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>그림 세트 이름을 ‘%1’(으)로 할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2 (the name is the folder&apos;s; choose another with --name)</source>
        <translation>그림 세트 이름을 ‘%1’(으)로 할 수 없습니다: %2 (폴더의 이름입니다. --name으로 다른 이름을 지정하세요)</translation>
    </message>
    <message>
        <source>there is a set &quot;%1&quot; in %2 already; --replace replaces it</source>
        <translation>%2에 ‘%1’ 그림 세트가 이미 있습니다. --replace로 바꿀 수 있습니다</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1. 아무것도 저장하지 않았습니다</translation>
    </message>
    <message>
        <source>stopped; nothing was written</source>
        <translation>중단됨. 아무것도 저장하지 않았습니다</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>%1 건너뜀: %2</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels; it will look blurred</source>
        <translation>%1의 크기가 %2 x %3 픽셀밖에 되지 않아 흐릿하게 보일 것입니다</translation>
    </message>
    <message>
        <source>[%1/%2] Reading %3</source>
        <translation>[%1/%2] %3 읽는 중</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>그림 세트 저장 중: 파일 %2개 중 %1개</translation>
    </message>
    <message>
        <source>skipped %1: its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>%1 건너뜀: 이름이 올바른 UTF-8이 아니어서 이름으로 열 수 없습니다. 사용하려면 이름을 바꾸세요</translation>
    </message>
    <message numerus="yes">
        <source>found %n readable picture(s) in %1, but a set needs %2; nothing was written</source>
        <translation>
            <numerusform>%1에서 읽을 수 있는 이미지를 %n개 찾았지만 그림 세트에는 %2개가 필요합니다. 아무것도 저장하지 않았습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further file(s) were not used.</source>
        <translation>
            <numerusform>%2에 이미지 %3개로 ‘%1’ 그림 세트를 만들었습니다. 나머지 파일 %n개는 사용하지 않았습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures.</source>
        <translation>%2에 이미지 %3개로 ‘%1’ 그림 세트를 만들었습니다.</translation>
    </message>
    <message>
        <source>note: Tavilo comes with a set named &quot;%1&quot;, which Options lists instead of yours; --name gives yours another name.</source>
        <translation>참고: Tavilo에는 ‘%1’ 그림 세트가 들어 있어서 옵션에는 내 세트 대신 그 세트가 나옵니다. --name으로 내 세트에 다른 이름을 붙일 수 있습니다.</translation>
    </message>
    <message>
        <source>Choose it in Tavilo&apos;s Options.</source>
        <translation>Tavilo의 옵션에서 선택하세요.</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Please reinstall Tavilo</source>
        <translation>Tavilo를 다시 설치하세요</translation>
    </message>
    <message>
        <source>Tavilo: Error!</source>
        <translation>Tavilo: 오류!</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>ERROR</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>The picture set &quot;%1&quot; cannot be opened: %2</source>
        <translation>‘%1’ 그림 세트를 열 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>OwnSets</name>
    <message>
        <source>Tavilo comes with a set named &quot;%1&quot;, which Options would list instead of yours</source>
        <translation>Tavilo에는 ‘%1’ 그림 세트가 들어 있어서 옵션에는 내 세트 대신 그 세트가 나옵니다</translation>
    </message>
    <message>
        <source>you have a set named &quot;%1&quot; already</source>
        <translation>‘%1’ 그림 세트가 이미 있습니다</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>‘%1’ 파일을 열 수 없습니다. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>‘%1’ 파일을 읽을 수 없습니다. %2</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <translation>플레이어 %1</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>%1 승리!</translation>
    </message>
    <message>
        <source>A draw: %1 share the highest score!</source>
        <translation>무승부: %1 공동 최고 점수!</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1: %2점</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation>파일이 %1바이트보다 큽니다</translation>
    </message>
</context>
<context>
    <name>SetMaker</name>
    <message>
        <source>a set needs a name</source>
        <translation>그림 세트에는 이름이 있어야 합니다</translation>
    </message>
    <message>
        <source>a name beginning with &quot;.&quot; is hidden from the game&apos;s list of sets</source>
        <translation>‘.’으로 시작하는 이름은 게임의 그림 세트 목록에 나타나지 않습니다</translation>
    </message>
    <message>
        <source>a folder name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>폴더 이름에는 ‘/’나 ‘\’를 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>a folder name cannot hold control characters</source>
        <translation>폴더 이름에는 제어 문자를 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>a set&apos;s name cannot hold characters that change the direction of writing; letters of any script are welcome</source>
        <translation>그림 세트 이름에는 글 쓰는 방향을 바꾸는 문자를 쓸 수 없습니다. 어느 언어의 글자든 쓸 수 있습니다</translation>
    </message>
    <message>
        <source>a set&apos;s name needs a visible character, or Options shows an empty entry</source>
        <translation>그림 세트 이름에는 눈에 보이는 글자가 있어야 합니다. 없으면 옵션에 빈 항목이 나옵니다</translation>
    </message>
    <message>
        <source>the name is %1 bytes long; a folder name holds at most %2</source>
        <translation>이름이 %1바이트입니다. 폴더 이름은 최대 %2바이트입니다</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, too large to read (a %3 picture may have at most %4 pixels a side and %5 million in all)</source>
        <translation>이미지가 %1 x %2 픽셀로 너무 커서 읽을 수 없습니다(%3 이미지는 한 변 최대 %4픽셀, 전체 최대 %5메가픽셀)</translation>
    </message>
    <message>
        <source>not a picture in a format this program reads</source>
        <translation>이 프로그램이 읽을 수 있는 형식의 이미지가 아닙니다</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short (%1)</source>
        <translation>이미지가 손상되었거나 파일이 중간에 끊겼습니다(%1)</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>%1 폴더가 없습니다</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1은(는) 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>cannot read the folder %1</source>
        <translation>%1 폴더를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>an SVG drawing is not read, as it may bring in other files</source>
        <translation>SVG 그림은 다른 파일을 불러올 수 있으므로 읽지 않습니다</translation>
    </message>
    <message>
        <source>progressive JPEG</source>
        <translation>프로그레시브 JPEG</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels in %3 scans, too many to read (a JPEG of this size may have at most %4 scans)</source>
        <translation>이미지가 %1 x %2 픽셀에 스캔이 %3개로, 스캔이 너무 많아 읽을 수 없습니다(이 크기의 JPEG는 스캔 최대 %4개)</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>중단됨</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>이미지 파일이 중간에 끊겼습니다</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>이름이 올바른 UTF-8이 아니어서 이름으로 열 수 없습니다. 사용하려면 이름을 바꾸세요</translation>
    </message>
    <message>
        <source>%1 of the %2 pictures needed: the folder holds no more pictures.</source>
        <translation>필요한 이미지 %2개 중 %1개: 폴더에 이미지가 더 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %2 pictures needed: these %n files could not be read:</source>
        <translation>
            <numerusform>필요한 이미지 %2개 중 %1개: 다음 파일 %n개를 읽을 수 없었습니다:</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>그림 세트 이름을 ‘%1’(으)로 할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>a set named &quot;%1&quot; is already in %2</source>
        <translation>%2에 ‘%1’ 그림 세트가 이미 있습니다</translation>
    </message>
    <message>
        <source>the folder of partner pictures %1 may be neither the folder of photos nor the folder the set goes into</source>
        <translation>짝 그림 폴더 %1은(는) 사진 폴더일 수도, 그림 세트를 저장할 폴더일 수도 없습니다</translation>
    </message>
    <message>
        <source>cannot use %1 as the back: %2</source>
        <translation>%1을(를) 뒷면으로 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 is no set folder; it is left as it is</source>
        <translation>%1은(는) 그림 세트 폴더가 아니므로 그대로 둡니다</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is</source>
        <translation>%1을(를) 읽을 수 없으므로 그대로 둡니다</translation>
    </message>
    <message>
        <source>%1 holds %2, which no picture set of this program holds; only a set it made is replaced, and this folder is left as it is</source>
        <translation>%1에는 이 프로그램의 그림 세트에는 없는 %2이(가) 들어 있습니다. 이 프로그램이 만든 세트만 바꾸므로 이 폴더는 그대로 둡니다</translation>
    </message>
    <message>
        <source>%1 lacks %2, which every picture set holds; only a whole set is replaced, and this folder is left as it is</source>
        <translation>%1에는 모든 그림 세트에 있는 %2이(가) 없습니다. 완전한 세트만 바꾸므로 이 폴더는 그대로 둡니다</translation>
    </message>
    <message>
        <source>%1 belongs to another user; it is left as it is</source>
        <translation>%1은(는) 다른 사용자의 것이므로 그대로 둡니다</translation>
    </message>
    <message>
        <source>%1 holds the photos the set is made of; it is left as it is</source>
        <translation>%1에는 그림 세트를 만들 사진이 들어 있으므로 그대로 둡니다</translation>
    </message>
    <message>
        <source>a set needs %1 faces</source>
        <translation>그림 세트에는 그림이 %1개 있어야 합니다</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>%1 폴더를 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1: %2</source>
        <translation>%1 폴더에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was to be written, was moved or replaced by someone else</source>
        <translation>그림 세트를 저장하려던 %1 폴더를 다른 사람이 옮기거나 바꿨습니다</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>이미지 없음</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1: %2</source>
        <translation>그림 세트를 %1(으)로 옮겨 놓을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was written, was moved or replaced by someone else</source>
        <translation>그림 세트를 저장한 %1 폴더를 다른 사람이 옮기거나 바꿨습니다</translation>
    </message>
    <message>
        <source>the set %1 was moved or replaced by someone else; it is left as it is</source>
        <translation>%1 그림 세트를 다른 사람이 옮기거나 바꿨으므로 그대로 둡니다</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed (%2) and stays in %3</source>
        <translation>그림 세트를 %1(으)로 옮겨 놓았지만, 이전 세트를 지울 수 없어서(%2) %3에 남아 있습니다</translation>
    </message>
    <message>
        <source>cannot remove the set %1 to replace it: %2; it is left as it is</source>
        <translation>%1 그림 세트를 바꾸려 했지만 지울 수 없습니다: %2. 그대로 둡니다</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>%1 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>cannot write into the folder %1</source>
        <translation>%1 폴더에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>cannot replace the set %1</source>
        <translation>%1 그림 세트를 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1</source>
        <translation>그림 세트를 %1(으)로 옮겨 놓을 수 없습니다</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed and stays in %2</source>
        <translation>그림 세트를 %1(으)로 옮겨 놓았지만, 이전 세트를 지울 수 없어서 %2에 남아 있습니다</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Tavilo v%1
Copyright © 2026 Tavilo developers</source>
        <translation>Tavilo v%1
Copyright © 2026 Tavilo 개발자</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TBoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>게임판</translation>
    </message>
    <message>
        <source>36 tiles in six rows of six. The arrow keys move between the tiles, Space or Enter turns one up; F4 shows where a partner lies.</source>
        <translation>카드 36장이 여섯 줄에 여섯 장씩 놓여 있습니다. 화살표 키로 카드 사이를 움직이고, 스페이스 키나 Enter 키로 카드를 뒤집습니다. F4 키를 누르면 짝이 있는 곳을 보여 줍니다.</translation>
    </message>
    <message>
        <source>Tile %1, empty</source>
        <translation>카드 %1, 비어 있음</translation>
    </message>
    <message>
        <source>Tile %1, face down</source>
        <translation>카드 %1, 뒷면</translation>
    </message>
    <message>
        <source>Tile %1, %2, matched</source>
        <translation>카드 %1, %2, 짝 맞춤</translation>
    </message>
    <message>
        <source>Tile %1, %2</source>
        <translation>카드 %1, %2</translation>
    </message>
    <message>
        <source>the word %1</source>
        <translation>낱말 ‘%1’</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>%1 그림</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>%1행 %2열</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>점수</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>점수 %1</translation>
    </message>
    <message>
        <source>New game, Points %1</source>
        <translation>새 게임, 점수 %1</translation>
    </message>
    <message>
        <source>New game, Points %1. The frame is on tile %2</source>
        <translation>새 게임, 점수 %1. 테두리가 카드 %2에 있습니다</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. Points %3</source>
        <translation>카드 %1, %2, 짝! 점수 %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. %3, points %4</source>
        <translation>카드 %1, %2, 짝! %3, 점수 %4</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. Points %3</source>
        <translation>카드 %1, %2, 짝이 아님. 점수 %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. %3, points %4</source>
        <translation>카드 %1, %2, 짝이 아님. %3, 점수 %4</translation>
    </message>
    <message>
        <source>Hint: tile %1</source>
        <translation>힌트: 카드 %1</translation>
    </message>
    <message>
        <source>Hint: tiles %1 and %2</source>
        <translation>힌트: 카드 %1, %2</translation>
    </message>
    <message>
        <source>The hint cost %1 points. Points %2</source>
        <translation>힌트로 %1점을 잃었습니다. 점수 %2</translation>
    </message>
    <message>
        <source>The hint cost %1 points. %2, points %3</source>
        <translation>힌트로 %1점을 잃었습니다. %2, 점수 %3</translation>
    </message>
    <message>
        <source>All pairs found. Your final score: %1 points.</source>
        <translation>짝을 모두 찾았습니다. 최종 점수: %1점.</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 points</source>
        <translation>%1 차례, %2점</translation>
    </message>
    <message>
        <source>All pairs found. %1 wins with %2 points.</source>
        <translation>짝을 모두 찾았습니다. %1 승리, %2점.</translation>
    </message>
    <message>
        <source>All pairs found. A draw: %1 share the highest score, %2 points.</source>
        <translation>짝을 모두 찾았습니다. 무승부: %1 공동 최고 점수, %2점.</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2점</translation>
    </message>
    <message>
        <source>Edge of the board, tile %1</source>
        <translation>게임판 끝, 카드 %1</translation>
    </message>
</context>
<context>
    <name>TLeadersWaitNotice</name>
    <message>
        <source>Waiting for another Tavilo game that is using the leaders table...</source>
        <translation>순위표를 사용 중인 다른 Tavilo 게임을 기다리는 중…</translation>
    </message>
</context>
<context>
    <name>TLeadersWindow</name>
    <message>
        <source>Rank</source>
        <translation>순위</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>점수</translation>
    </message>
    <message>
        <source>Enter, OK or a click anywhere closes the window.</source>
        <translation>Enter 키나 확인을 누르거나 아무 곳이나 클릭하면 창이 닫힙니다.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Are you shure?</source>
        <translation>순위표를 정말 지울까요?</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Points</source>
        <translation>점수</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새 게임</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>순위표</translation>
    </message>
    <message>
        <source>Show!</source>
        <translation>힌트!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Players…</source>
        <translation>플레이어…</translation>
    </message>
    <message>
        <source>Pictures and words</source>
        <translation>그림과 낱말</translation>
    </message>
    <message>
        <source>Picture sets…</source>
        <translation>그림 세트…</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Tavilo 정보</translation>
    </message>
    <message>
        <source>Tavilo: %1</source>
        <translation>Tavilo: %1</translation>
    </message>
    <message>
        <source>One tile of each pair shows its picture&apos;s name, to read.</source>
        <translation>짝의 한쪽 카드에는 그림 대신 그림의 이름이 글자로 나옵니다.</translation>
    </message>
    <message>
        <source>The picture set “%1” does not name all its pictures, so its pairs cannot be pictures and words.</source>
        <translation>‘%1’ 그림 세트는 모든 그림에 이름이 있지는 않아서 그림과 낱말로 짝을 지을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>Input your name</source>
        <translation>이름을 입력하세요</translation>
    </message>
</context>
<context>
    <name>TOptionsWindow</name>
    <message>
        <source>%1 ms</source>
        <translation>%1밀리초</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>그림 세트</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>표시 시간</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TPictureSetsWindow</name>
    <message>
        <source>Choose a folder of photos</source>
        <translation>사진 폴더 선택</translation>
    </message>
    <message>
        <source>Give the tiles a back of your own picture? With No, a back is drawn for the set.</source>
        <translation>카드 뒷면에 직접 고른 그림을 쓸까요? ‘아니요’를 누르면 세트에 맞는 뒷면을 그립니다.</translation>
    </message>
    <message>
        <source>Back of the tiles</source>
        <translation>카드 뒷면</translation>
    </message>
    <message>
        <source>Choose a picture for the back</source>
        <translation>뒷면 그림 선택</translation>
    </message>
    <message>
        <source>Give each picture a partner from a second folder of photos, for the other tile of its pair? With No, both tiles of a pair show the same picture.</source>
        <translation>두 번째 사진 폴더에서 각 그림의 짝 그림을 가져와 짝의 다른 카드에 쓸까요? ‘아니요’를 누르면 짝의 두 카드에 같은 그림이 나옵니다.</translation>
    </message>
    <message>
        <source>Partner pictures</source>
        <translation>짝 그림</translation>
    </message>
    <message>
        <source>Choose the folder of partner pictures</source>
        <translation>짝 그림 폴더 선택</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>그림 세트</translation>
    </message>
    <message>
        <source>Your picture sets:</source>
        <translation>내 그림 세트:</translation>
    </message>
    <message>
        <source>New from a folder…</source>
        <translation>폴더에서 새로 만들기…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>이름 바꾸기…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Your picture sets</source>
        <translation>내 그림 세트</translation>
    </message>
    <message>
        <source>Progress of the new set</source>
        <translation>새 그림 세트 만들기 진행 상황</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>새 그림 세트</translation>
    </message>
    <message>
        <source>Name of the new set:</source>
        <translation>새 그림 세트 이름:</translation>
    </message>
    <message>
        <source>Cannot name a set &quot;%1&quot;: %2</source>
        <translation>그림 세트 이름을 ‘%1’(으)로 할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Reading the photos of %1…</source>
        <translation>%1의 사진을 읽는 중…</translation>
    </message>
    <message>
        <source>Read photo %1 of %2: %3</source>
        <translation>사진 %2개 중 %1개 읽음: %3</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 건너뜀: %2</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>그림 세트 저장 중: 파일 %2개 중 %1개</translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot;. Choose it in Options.</source>
        <translation>‘%1’ 그림 세트를 만들었습니다. 옵션에서 선택하세요.</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>중단됨. 아무것도 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>아무것도 저장하지 않았습니다: %1</translation>
    </message>
    <message>
        <source>Rename picture set</source>
        <translation>그림 세트 이름 바꾸기</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>‘%1’의 새 이름:</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;; it is left as it is.</source>
        <translation>‘%1’의 이름을 ‘%2’(으)로 바꿀 수 없습니다. 그대로 둡니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>‘%1’의 이름을 ‘%2’(으)로 바꿨습니다.</translation>
    </message>
    <message>
        <source>Move the picture set &quot;%1&quot; to the trash? You can bring it back from there.</source>
        <translation>‘%1’ 그림 세트를 휴지통으로 옮길까요? 휴지통에서 되살릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Remove picture set</source>
        <translation>그림 세트 제거</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash; it is left as it is.</source>
        <translation>‘%1’을(를) 휴지통으로 옮길 수 없습니다. 그대로 둡니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the trash.</source>
        <translation>‘%1’을(를) 휴지통으로 옮겼습니다.</translation>
    </message>
</context>
<context>
    <name>TPlayersWindow</name>
    <message>
        <source>Players</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>One player plays alone; two to four take turns.</source>
        <translation>한 명이면 혼자 하고, 두 명에서 네 명이면 차례로 돌아가며 합니다.</translation>
    </message>
    <message>
        <source>&amp;Number of players:</source>
        <translation>플레이어 수(&amp;N):</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>플레이어 &amp;%1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TScoreboard</name>
    <message>
        <source>Players</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>%1 %2 points</source>
        <translation>%1: %2점</translation>
    </message>
</context>
<context>
    <name>TileClick</name>
    <message>
        <source>Congratulations!!!</source>
        <translation>축하합니다!!!</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>The program&apos;s name, version and maker</source>
        <translation>프로그램 이름, 버전, 만든 사람</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Tavilo 정보</translation>
    </message>
    <message>
        <source>Tavilo&apos;s icon, a blue flower</source>
        <translation>Tavilo 아이콘, 파란 꽃</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>만든 사람에게 메일 쓰기</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>창을 닫습니다</translation>
    </message>
    <message>
        <source>A memory game of pairs: turn up two tiles at a time; a pair stays up and earns 100 points, a mismatch costs 10 and turns back.</source>
        <translation>짝 맞추기 기억력 게임: 카드를 한 번에 두 장씩 뒤집습니다. 짝이 맞으면 앞면 그대로 남고 100점을 얻으며, 틀리면 10점을 잃고 다시 뒤집힙니다.</translation>
    </message>
    <message>
        <source>The points of the game in progress</source>
        <translation>진행 중인 게임의 점수</translation>
    </message>
    <message>
        <source>Leaders</source>
        <translation>순위표</translation>
    </message>
    <message>
        <source>The ten best results</source>
        <translation>최고 기록 10개</translation>
    </message>
    <message>
        <source>Rank, name and points</source>
        <translation>순위, 이름, 점수</translation>
    </message>
    <message>
        <source>Empties the table once you confirm</source>
        <translation>확인하면 순위표를 비웁니다</translation>
    </message>
    <message>
        <source>Your result reaches the ten best: type your name and press Enter.</source>
        <translation>최고 기록 10위 안에 들었습니다. 이름을 입력하고 Enter 키를 누르세요.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>내 이름</translation>
    </message>
    <message>
        <source>Up to 10 characters; Enter enters the result in the table</source>
        <translation>최대 10자. Enter 키를 누르면 순위표에 기록됩니다</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A picture set&apos;s name, its place in the list and the number of sets: &quot;Birds, 2 of 5&quot;</extracomment>
        <translation>%1, %3개 중 %2번째</translation>
    </message>
    <message>
        <source>The picture set and how long a mismatched pair stays face up. A change starts a new game when the window closes.</source>
        <translation>그림 세트와, 짝이 아닌 두 카드를 앞면으로 보여 주는 시간. 바꾸면 창을 닫을 때 새 게임이 시작됩니다.</translation>
    </message>
    <message>
        <source>Picture set: the pictures on the tiles</source>
        <translation>그림 세트: 카드의 그림</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>그림 세트</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>The set&apos;s pictures, one after another</source>
        <translation>세트의 그림을 하나씩 차례로 보여 줌</translation>
    </message>
    <message>
        <source>Delay in milliseconds</source>
        <translation>표시 시간(밀리초)</translation>
    </message>
    <message>
        <source>How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50</source>
        <translation>짝이 아닌 두 카드를 앞면으로 보여 주는 시간, 0에서 2000밀리초까지 50밀리초 단위</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>표시 시간</translation>
    </message>
</context>
</TS>
