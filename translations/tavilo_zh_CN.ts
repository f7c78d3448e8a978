<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>FaceNames</name>
    <message>
        <source>picture %1</source>
        <translation>图片 %1</translation>
    </message>
</context>
<context>
    <name>LeadersFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>无法写入文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>A link to a file that is not the player&apos;s own</source>
        <translation>指向不属于你的文件的链接</translation>
    </message>
    <message>
        <source>A link that is not the player&apos;s own</source>
        <translation>不属于你的链接</translation>
    </message>
</context>
<context>
    <name>MakeSet</name>
    <message>
        <source>Turns a folder of photos into a picture set for Tavilo, the memory game of pairs.</source>
        <translation>把一个照片文件夹制作成配对记忆游戏 Tavilo 的图片集。</translation>
    </message>
    <message>
        <source>It takes the first %1 pictures in PICTURES_FOLDER that it can read, in the natural order of their file names (2 before 10), turned upright as their EXIF orientation says. It reads these formats here: %2.</source>
        <translation>按文件名的自然顺序（2 在 10 之前）取 PICTURES_FOLDER 中前 %1 张可读取的图片，并按照其 EXIF 方向信息摆正。本机可读取的格式：%2。</translation>
    </message>
    <message>
        <source>Each picture is cropped to its centred square and scaled smoothly to %1 x %1 pixels. The set is written as the folder NAME holding 1.bmp to %2.bmp (24-bit BMP), the back of the tiles as Space.bmp, and names.txt, which names each face after its photo&apos;s file name without the extension (&quot;7=Grandma&quot;), for screen readers.</source>
        <translation>每张图片都会裁剪为居中的正方形，并平滑缩放为 %1 x %1 像素。图片集会写成名为 NAME 的文件夹，其中有 1.bmp 到 %2.bmp（24 位 BMP）、卡片背面 Space.bmp，以及供屏幕阅读器使用的 names.txt，它以照片的文件名（不含扩展名）为每张图片命名（“7=奶奶”）。</translation>
    </message>
    <message>
        <source>Folders and hidden files in PICTURES_FOLDER are passed over. A file that is no readable picture is named on standard error, with the reason, and skipped: so are FIFOs and devices, SVG drawings, and pictures larger than %1 pixels a side or %2 million in all. With fewer than %3 readable pictures nothing is written.</source>
        <translation>PICTURES_FOLDER 中的文件夹和隐藏文件会被忽略。不是可读取图片的文件会连同原因一起显示在标准错误输出中，然后跳过；FIFO 和设备文件、SVG 绘图，以及单边超过 %1 像素或总计超过 %2 百万像素的图片也会跳过。可读取的图片少于 %3 张时，不写入任何内容。</translation>
    </message>
    <message>
        <source>The set is written to a hidden folder first and renamed into place once it is complete, so a failure, or Ctrl+C, leaves nothing behind. An existing set is never overwritten without --replace, and --replace replaces only a folder that holds nothing but a set&apos;s files, never the folder of the photos.</source>
        <translation>图片集会先写入一个隐藏文件夹，完成后才重命名到目标位置，因此出错或按 Ctrl+C 都不会留下任何东西。没有 --replace 时绝不覆盖已有的图片集；--replace 也只替换仅含图片集文件的文件夹，绝不替换照片所在的文件夹。</translation>
    </message>
    <message>
        <source>Tavilo lists your sets in Options, after the sets that come with the game; a set named like one of those is not listed.</source>
        <translation>Tavilo 会在“选项”中把你的图片集列在游戏自带的图片集之后；与自带图片集同名的图片集不会列出。</translation>
    </message>
    <message>
        <source>Exit status: 0 when the set was written, 1 when nothing was written, 2 when the command line is wrong, 130 when stopped.</source>
        <translation>退出状态：写入了图片集时为 0，未写入任何内容时为 1，命令行有误时为 2，被中止时为 130。</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>用法：</translation>
    </message>
    <message>
        <source>Try &apos;tavilo-makeset --help&apos; for more information.</source>
        <translation>运行“tavilo-makeset --help”可了解更多信息。</translation>
    </message>
    <message>
        <source>The set&apos;s name as Options lists it; by default the name of PICTURES_FOLDER. It may not begin with &quot;.&quot;, hold &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 bytes.</source>
        <translation>图片集在“选项”中显示的名称；默认为 PICTURES_FOLDER 的名称。名称不能以“.”开头，不能包含“/”“\”或控制字符，也不能超过 %1 字节。</translation>
    </message>
    <message>
        <source>The back of the tiles, made from PICTURE as the faces are. Without it a back is drawn in the style of the game&apos;s own sets.</source>
        <translation>卡片背面，与图片一样由 PICTURE 制作。不指定时，按游戏自带图片集的风格绘制背面。</translation>
    </message>
    <message>
        <source>Gives each face a partner picture, which the other tile of its pair shows: the first %1 pictures of FOLDER that can be read, in the same natural order, become 1b.bmp to %1b.bmp, named in names.txt after their file names (&quot;7b=Grandpa&quot;). Every face needs its partner: with fewer readable pictures in FOLDER nothing is written. FOLDER may be neither PICTURES_FOLDER nor the folder the set goes into.</source>
        <translation>为每张图片配一张配对图片，显示在同一对的另一张卡片上：FOLDER 中前 %1 张可读取的图片按同样的自然顺序成为 1b.bmp 到 %1b.bmp，并在 names.txt 中以文件名命名（“7b=爷爷”）。每张图片都需要配对图片：FOLDER 中可读取的图片不够时，不写入任何内容。FOLDER 不能是 PICTURES_FOLDER，也不能是图片集要写入的文件夹。</translation>
    </message>
    <message>
        <source>Where the set goes, as FOLDER/NAME; made if missing. By default your own sets, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx when XDG_DATA_HOME is unset), here %1.</source>
        <translation>图片集的存放位置，即 FOLDER/NAME；不存在时自动创建。默认为你自己的图片集所在位置 $XDG_DATA_HOME/tavilo/Gfx（未设置 XDG_DATA_HOME 时为 ~/.local/share/tavilo/Gfx），此处为 %1。</translation>
    </message>
    <message>
        <source>Replace a set of the same name in FOLDER, when it is a whole set and nothing else: Space.bmp, 1.bmp to %1.bmp, and names files (names.txt, names.de.txt).</source>
        <translation>替换 FOLDER 中的同名图片集，前提是它是完整的图片集且不含其他内容：Space.bmp、1.bmp 到 %1.bmp，以及名称文件（names.txt、names.de.txt）。</translation>
    </message>
    <message>
        <source>The folder of photos.</source>
        <translation>照片所在的文件夹。</translation>
    </message>
    <message>
        <source>which folder of pictures? Name it last.</source>
        <translation>要用哪个图片文件夹？请把它作为最后一个参数。</translation>
    </message>
    <message numerus="yes">
        <source>one folder of pictures at a time, not %n: %1</source>
        <translation>
            <numerusform>一次只能指定一个图片文件夹，而不是 %n 个：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>图片集不能命名为“%1”：%2</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2 (the name is the folder&apos;s; choose another with --name)</source>
        <translation>图片集不能命名为“%1”：%2（这是文件夹的名称；请用 --name 另取一个）</translation>
    </message>
    <message>
        <source>there is a set &quot;%1&quot; in %2 already; --replace replaces it</source>
        <translation>%2 中已有图片集“%1”；使用 --replace 可替换它</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1；未写入任何内容</translation>
    </message>
    <message>
        <source>stopped; nothing was written</source>
        <translation>已中止；未写入任何内容</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>已跳过 %1：%2</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels; it will look blurred</source>
        <translation>%1 只有 %2 x %3 像素，看起来会很模糊</translation>
    </message>
    <message>
        <source>[%1/%2] Reading %3</source>
        <translation>[%1/%2] 正在读取 %3</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>正在写入图片集：第 %1 个文件，共 %2 个</translation>
    </message>
    <message>
        <source>skipped %1: its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>已跳过 %1：其名称不是有效的 UTF-8，无法按名称打开；请重命名后再使用</translation>
    </message>
    <message numerus="yes">
        <source>found %n readable picture(s) in %1, but a set needs %2; nothing was written</source>
        <translation>
            <numerusform>在 %1 中找到 %n 张可读取的图片，但图片集需要 %2 张；未写入任何内容</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further file(s) were not used.</source>
        <translation>
            <numerusform>已在 %2 中用 %3 张图片制作了图片集“%1”；另有 %n 个文件未使用。</numerusform>
        </translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures.</source>
        <translation>已在 %2 中用 %3 张图片制作了图片集“%1”。</translation>
    </message>
    <message>
        <source>note: Tavilo comes with a set named &quot;%1&quot;, which Options lists instead of yours; --name gives yours another name.</source>
        <translation>注：Tavilo 自带一个名为“%1”的图片集，“选项”中会列出它而不是你的图片集；可用 --name 给你的图片集另取名称。</translation>
    </message>
    <message>
        <source>Choose it in Tavilo&apos;s Options.</source>
        <translation>请在 Tavilo 的“选项”中选择它。</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Please reinstall Tavilo</source>
        <translation>请重新安装 Tavilo</translation>
    </message>
    <message>
        <source>Tavilo: Error!</source>
        <translation>Tavilo：出错了！</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The picture set &quot;%1&quot; cannot be opened: %2</source>
        <translation>无法打开图片集“%1”：%2</translation>
    </message>
</context>
<context>
    <name>OwnSets</name>
    <message>
        <source>Tavilo comes with a set named &quot;%1&quot;, which Options would list instead of yours</source>
        <translation>Tavilo 自带一个名为“%1”的图片集，“选项”中会列出它而不是你的图片集</translation>
    </message>
    <message>
        <source>you have a set named &quot;%1&quot; already</source>
        <translation>你已经有一个名为“%1”的图片集</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>无法读取文件“%1”。%2</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <translation>玩家 %1</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>%1 获胜！</translation>
    </message>
    <message>
        <source>A draw: %1 share the highest score!</source>
        <translation>平局：%1 并列最高分！</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1：%2 分</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation>文件大于 %1 字节</translation>
    </message>
</context>
<context>
    <name>SetMaker</name>
    <message>
        <source>a set needs a name</source>
        <translation>图片集需要一个名称</translation>
    </message>
    <message>
        <source>a name beginning with &quot;.&quot; is hidden from the game&apos;s list of sets</source>
        <translation>以“.”开头的名称不会出现在游戏的图片集列表中</translation>
    </message>
    <message>
        <source>a folder name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>文件夹名称不能包含“/”或“\”</translation>
    </message>
    <message>
        <source>a folder name cannot hold control characters</source>
        <translation>文件夹名称不能包含控制字符</translation>
    </message>
    <message>
        <source>a set&apos;s name cannot hold characters that change the direction of writing; letters of any script are welcome</source>
        <translation>图片集名称不能包含改变书写方向的字符；可以使用任何语言的文字</translation>
    </message>
    <message>
        <source>a set&apos;s name needs a visible character, or Options shows an empty entry</source>
        <translation>图片集名称需要至少一个可见字符，否则“选项”中会显示空白条目</translation>
    </message>
    <message>
        <source>the name is %1 bytes long; a folder name holds at most %2</source>
        <translation>名称长 %1 字节；文件夹名称最多 %2 字节</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, too large to read (a %3 picture may have at most %4 pixels a side and %5 million in all)</source>
        <translation>图片为 %1 x %2 像素，太大，无法读取（%3 图片单边最多 %4 像素，总计最多 %5 百万像素）</translation>
    </message>
    <message>
        <source>not a picture in a format this program reads</source>
        <translation>不是本程序可读取的图片格式</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short (%1)</source>
        <translation>图片已损坏或不完整（%1）</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>cannot read the folder %1</source>
        <translation>无法读取文件夹 %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>无法打开：%1</translation>
    </message>
    <message>
        <source>an SVG drawing is not read, as it may bring in other files</source>
        <translation>SVG 绘图可能引入其他文件，因此不读取</translation>
    </message>
    <message>
        <source>progressive JPEG</source>
        <translation>渐进式 JPEG</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels in %3 scans, too many to read (a JPEG of this size may have at most %4 scans)</source>
        <translation>图片为 %1 x %2 像素，共 %3 次扫描，扫描次数过多，无法读取（这一尺寸的 JPEG 最多 %4 次扫描）</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已中止</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>图片不完整</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>其名称不是有效的 UTF-8，无法按名称打开；请重命名后再使用</translation>
    </message>
    <message>
        <source>%1 of the %2 pictures needed: the folder holds no more pictures.</source>
        <translation>需要 %2 张图片，只有 %1 张：文件夹中没有更多图片了。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %2 pictures needed: these %n files could not be read:</source>
        <translation>
            <numerusform>需要 %2 张图片，只有 %1 张：以下 %n 个文件无法读取：</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>图片集不能命名为“%1”：%2</translation>
    </message>
    <message>
        <source>a set named &quot;%1&quot; is already in %2</source>
        <translation>%2 中已有名为“%1”的图片集</translation>
    </message>
    <message>
        <source>the folder of partner pictures %1 may be neither the folder of photos nor the folder the set goes into</source>
        <translation>配对图片文件夹 %1 不能是照片文件夹，也不能是图片集要写入的文件夹</translation>
    </message>
    <message>
        <source>cannot use %1 as the back: %2</source>
        <translation>无法将 %1 用作背面：%2</translation>
    </message>
    <message>
        <source>%1 is no set folder; it is left as it is</source>
        <translation>%1 不是图片集文件夹；保持原样</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is</source>
        <translation>无法读取 %1；保持原样</translation>
    </message>
    <message>
        <source>%1 holds %2, which no picture set of this program holds; only a set it made is replaced, and this folder is left as it is</source>
        <translation>%1 包含 %2，而本程序的图片集不会包含它；只替换本程序制作的图片集，此文件夹保持原样</translation>
    </message>
    <message>
        <source>%1 lacks %2, which every picture set holds; only a whole set is replaced, and this folder is left as it is</source>
        <translation>%1 缺少每个图片集都有的 %2；只替换完整的图片集，此文件夹保持原样</translation>
    </message>
    <message>
        <source>%1 belongs to another user; it is left as it is</source>
        <translation>%1 属于其他用户；保持原样</translation>
    </message>
    <message>
        <source>%1 holds the photos the set is made of; it is left as it is</source>
        <translation>%1 存放着用来制作图片集的照片；保持原样</translation>
    </message>
    <message>
        <source>a set needs %1 faces</source>
        <translation>图片集需要 %1 张图片</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1: %2</source>
        <translation>无法写入文件夹 %1：%2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was to be written, was moved or replaced by someone else</source>
        <translation>图片集本应写入的文件夹 %1 已被他人移动或替换</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>没有图片</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1: %2</source>
        <translation>无法将图片集放到 %1：%2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was written, was moved or replaced by someone else</source>
        <translation>写入了图片集的文件夹 %1 已被他人移动或替换</translation>
    </message>
    <message>
        <source>the set %1 was moved or replaced by someone else; it is left as it is</source>
        <translation>图片集 %1 已被他人移动或替换；保持原样</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed (%2) and stays in %3</source>
        <translation>图片集已放到 %1，但旧图片集无法删除（%2），仍留在 %3 中</translation>
    </message>
    <message>
        <source>cannot remove the set %1 to replace it: %2; it is left as it is</source>
        <translation>无法删除图片集 %1 以替换它：%2；保持原样</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>cannot write into the folder %1</source>
        <translation>无法写入文件夹 %1</translation>
    </message>
    <message>
        <source>cannot replace the set %1</source>
        <translation>无法替换图片集 %1</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1</source>
        <translation>无法将图片集放到 %1</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed and stays in %2</source>
        <translation>图片集已放到 %1，但旧图片集无法删除，仍留在 %2 中</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Tavilo v%1
Copyright © 2026 Tavilo developers</source>
        <translation>Tavilo v%1
版权所有 © 2026 Tavilo 开发者</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TBoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>游戏区</translation>
    </message>
    <message>
        <source>36 tiles in six rows of six. The arrow keys move between the tiles, Space or Enter turns one up; F4 shows where a partner lies.</source>
        <translation>6 行 6 列共 36 张卡片。用方向键在卡片之间移动，按空格键或回车键翻开一张；按 F4 显示配对卡片的位置。</translation>
    </message>
    <message>
        <source>Tile %1, empty</source>
        <translation>卡片 %1，空</translation>
    </message>
    <message>
        <source>Tile %1, face down</source>
        <translation>卡片 %1，背面朝上</translation>
    </message>
    <message>
        <source>Tile %1, %2, matched</source>
        <translation>卡片 %1，%2，已配对</translation>
    </message>
    <message>
        <source>Tile %1, %2</source>
        <translation>卡片 %1，%2</translation>
    </message>
    <message>
        <source>the word %1</source>
        <translation>文字“%1”</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>%1的图片</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>得分 %1</translation>
    </message>
    <message>
        <source>New game, Points %1</source>
        <translation>新游戏，得分 %1</translation>
    </message>
    <message>
        <source>New game, Points %1. The frame is on tile %2</source>
        <translation>新游戏，得分 %1。方框在卡片 %2 上</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. Points %3</source>
        <translation>卡片 %1，%2，配对成功。得分 %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. %3, points %4</source>
        <translation>卡片 %1，%2，配对成功。%3，得分 %4</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. Points %3</source>
        <translation>卡片 %1，%2，不是一对。得分 %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. %3, points %4</source>
        <translation>卡片 %1，%2，不是一对。%3，得分 %4</translation>
    </message>
    <message>
        <source>Hint: tile %1</source>
        <translation>提示：卡片 %1</translation>
    </message>
    <message>
        <source>Hint: tiles %1 and %2</source>
        <translation>提示：卡片 %1 和 %2</translation>
    </message>
    <message>
        <source>The hint cost %1 points. Points %2</source>
        <translation>提示扣了 %1 分。得分 %2</translation>
    </message>
    <message>
        <source>The hint cost %1 points. %2, points %3</source>
        <translation>提示扣了 %1 分。%2，得分 %3</translation>
    </message>
    <message>
        <source>All pairs found. Your final score: %1 points.</source>
        <translation>所有卡片都已配对。最终得分：%1 分。</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 points</source>
        <translation>轮到 %1，%2 分</translation>
    </message>
    <message>
        <source>All pairs found. %1 wins with %2 points.</source>
        <translation>所有卡片都已配对。%1 以 %2 分获胜。</translation>
    </message>
    <message>
        <source>All pairs found. A draw: %1 share the highest score, %2 points.</source>
        <translation>所有卡片都已配对。平局：%1 并列最高分，%2 分。</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1，%2 分</translation>
    </message>
    <message>
        <source>Edge of the board, tile %1</source>
        <translation>已到游戏区边缘，卡片 %1</translation>
    </message>
</context>
<context>
    <name>TLeadersWaitNotice</name>
    <message>
        <source>Waiting for another Tavilo game that is using the leaders table...</source>
        <translation>正在等待另一个正在使用排行榜的 Tavilo 游戏…</translation>
    </message>
</context>
<context>
    <name>TLeadersWindow</name>
    <message>
        <source>Rank</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Enter, OK or a click anywhere closes the window.</source>
        <translation>按回车键、点“确定”或单击任意位置即可关闭窗口。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Are you shure?</source>
        <translation>确定要清空排行榜吗？</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Points</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>Show!</source>
        <translation>提示！</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Players…</source>
        <translation>玩家…</translation>
    </message>
    <message>
        <source>Pictures and words</source>
        <translation>图片和文字</translation>
    </message>
    <message>
        <source>Picture sets…</source>
        <translation>图片集…</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>关于 Tavilo</translation>
    </message>
    <message>
        <source>Tavilo: %1</source>
        <translation>Tavilo：%1</translation>
    </message>
    <message>
        <source>One tile of each pair shows its picture&apos;s name, to read.</source>
        <translation>每对卡片中有一张显示图片的名称，供认读。</translation>
    </message>
    <message>
        <source>The picture set “%1” does not name all its pictures, so its pairs cannot be pictures and words.</source>
        <translation>图片集“%1”没有为所有图片命名，因此无法组成图片和文字的配对。</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>Input your name</source>
        <translation>请输入你的名字</translation>
    </message>
</context>
<context>
    <name>TOptionsWindow</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>图片集</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TPictureSetsWindow</name>
    <message>
        <source>Choose a folder of photos</source>
        <translation>选择照片文件夹</translation>
    </message>
    <message>
        <source>Give the tiles a back of your own picture? With No, a back is drawn for the set.</source>
        <translation>要用你自己的图片作为卡片背面吗？选择“否”将为图片集绘制一个背面。</translation>
    </message>
    <message>
        <source>Back of the tiles</source>
        <translation>卡片背面</translation>
    </message>
    <message>
        <source>Choose a picture for the back</source>
        <translation>选择背面图片</translation>
    </message>
    <message>
        <source>Give each picture a partner from a second folder of photos, for the other tile of its pair? With No, both tiles of a pair show the same picture.</source>
        <translation>要从另一个照片文件夹为每张图片选一张配对图片，显示在同一对的另一张卡片上吗？选择“否”则同一对的两张卡片显示同一张图片。</translation>
    </message>
    <message>
        <source>Partner pictures</source>
        <translation>配对图片</translation>
    </message>
    <message>
        <source>Choose the folder of partner pictures</source>
        <translation>选择配对图片文件夹</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>图片集</translation>
    </message>
    <message>
        <source>Your picture sets:</source>
        <translation>你的图片集：</translation>
    </message>
    <message>
        <source>New from a folder…</source>
        <translation>从文件夹新建…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Your picture sets</source>
        <translation>你的图片集</translation>
    </message>
    <message>
        <source>Progress of the new set</source>
        <translation>新图片集的进度</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>新建图片集</translation>
    </message>
    <message>
        <source>Name of the new set:</source>
        <translation>新图片集的名称：</translation>
    </message>
    <message>
        <source>Cannot name a set &quot;%1&quot;: %2</source>
        <translation>图片集不能命名为“%1”：%2</translation>
    </message>
    <message>
        <source>Reading the photos of %1…</source>
        <translation>正在读取 %1 中的照片…</translation>
    </message>
    <message>
        <source>Read photo %1 of %2: %3</source>
        <translation>已读取第 %1 张照片，共 %2 张：%3</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>已跳过 %1：%2</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>正在写入图片集：第 %1 个文件，共 %2 个</translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot;. Choose it in Options.</source>
        <translation>图片集“%1”已制作完成。请在“选项”中选择它。</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>已中止；未写入任何内容。</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>未写入任何内容：%1</translation>
    </message>
    <message>
        <source>Rename picture set</source>
        <translation>重命名图片集</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>“%1”的新名称：</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;; it is left as it is.</source>
        <translation>无法将“%1”重命名为“%2”；保持原样。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>“%1”已改名为“%2”。</translation>
    </message>
    <message>
        <source>Move the picture set &quot;%1&quot; to the trash? You can bring it back from there.</source>
        <translation>要把图片集“%1”移到回收站吗？之后可以从回收站还原。</translation>
    </message>
    <message>
        <source>Remove picture set</source>
        <translation>删除图片集</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash; it is left as it is.</source>
        <translation>无法将“%1”移到回收站；保持原样。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the trash.</source>
        <translation>“%1”已移到回收站。</translation>
    </message>
</context>
<context>
    <name>TPlayersWindow</name>
    <message>
        <source>Players</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>One player plays alone; two to four take turns.</source>
        <translation>一名玩家独自玩；两到四名玩家轮流玩。</translation>
    </message>
    <message>
        <source>&amp;Number of players:</source>
        <translation>玩家人数(&amp;N)：</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>玩家 &amp;%1：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TScoreboard</name>
    <message>
        <source>Players</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>%1 %2 points</source>
        <translation>%1：%2 分</translation>
    </message>
</context>
<context>
    <name>TileClick</name>
    <message>
        <source>Congratulations!!!</source>
        <translation>恭喜你！！！</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>The program&apos;s name, version and maker</source>
        <translation>程序的名称、版本和作者</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>关于 Tavilo</translation>
    </message>
    <message>
        <source>Tavilo&apos;s icon, a blue flower</source>
        <translation>Tavilo 的图标，一朵蓝色的花</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>给作者写邮件</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>A memory game of pairs: turn up two tiles at a time; a pair stays up and earns 100 points, a mismatch costs 10 and turns back.</source>
        <translation>配对记忆游戏：每次翻开两张卡片；配成一对的卡片保持翻开并得 100 分，不是一对则扣 10 分并翻回去。</translation>
    </message>
    <message>
        <source>The points of the game in progress</source>
        <translation>当前游戏的得分</translation>
    </message>
    <message>
        <source>Leaders</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>The ten best results</source>
        <translation>前十名成绩</translation>
    </message>
    <message>
        <source>Rank, name and points</source>
        <translation>名次、名字和得分</translation>
    </message>
    <message>
        <source>Empties the table once you confirm</source>
        <translation>确认后清空排行榜</translation>
    </message>
    <message>
        <source>Your result reaches the ten best: type your name and press Enter.</source>
        <translation>你的成绩进入了前十名：请输入你的名字并按回车键。</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>Up to 10 characters; Enter enters the result in the table</source>
        <translation>最多 10 个字符；按回车键将成绩记入排行榜</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A picture set&apos;s name, its place in the list and the number of sets: &quot;Birds, 2 of 5&quot;</extracomment>
        <translation>%1，第 %2 个，共 %3 个</translation>
    </message>
    <message>
        <source>The picture set and how long a mismatched pair stays face up. A change starts a new game when the window closes.</source>
        <translation>图片集，以及不是一对的两张卡片翻开停留多长时间。有更改时，关闭窗口后将开始新游戏。</translation>
    </message>
    <message>
        <source>Picture set: the pictures on the tiles</source>
        <translation>图片集：卡片上的图片</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>图片集</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>The set&apos;s pictures, one after another</source>
        <translation>图片集中的图片，逐张显示</translation>
    </message>
    <message>
        <source>Delay in milliseconds</source>
        <translation>停留时间（毫秒）</translation>
    </message>
    <message>
        <source>How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50</source>
        <translation>不是一对的两张卡片翻开停留的时间，0 到 2000 毫秒，每级 50 毫秒</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>停留时间</translation>
    </message>
</context>
</TS>
