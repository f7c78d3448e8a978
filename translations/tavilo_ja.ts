<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>FaceNames</name>
    <message>
        <source>picture %1</source>
        <translation>絵 %1</translation>
    </message>
</context>
<context>
    <name>LeadersFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」に書き込めません。%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>A link to a file that is not the player&apos;s own</source>
        <translation>プレイヤーが所有していないファイルへのリンクです</translation>
    </message>
    <message>
        <source>A link that is not the player&apos;s own</source>
        <translation>プレイヤーが所有していないリンクです</translation>
    </message>
</context>
<context>
    <name>MakeSet</name>
    <message>
        <source>Turns a folder of photos into a picture set for Tavilo, the memory game of pairs.</source>
        <translation>写真のフォルダーから、神経衰弱ゲーム Tavilo の絵柄セットを作ります。</translation>
    </message>
    <message>
        <source>It takes the first %1 pictures in PICTURES_FOLDER that it can read, in the natural order of their file names (2 before 10), turned upright as their EXIF orientation says. It reads these formats here: %2.</source>
        <translation>PICTURES_FOLDER 内の読み込める画像を、ファイル名の自然順（2 は 10 より前）に最初の %1 枚使い、EXIF の向き情報に従って正しい向きに直します。この環境で読み込める形式: %2。</translation>
    </message>
    <message>
        <source>Each picture is cropped to its centred square and scaled smoothly to %1 x %1 pixels. The set is written as the folder NAME holding 1.bmp to %2.bmp (24-bit BMP), the back of the tiles as Space.bmp, and names.txt, which names each face after its photo&apos;s file name without the extension (&quot;7=Grandma&quot;), for screen readers.</source>
        <translation>各画像は中央の正方形に切り抜かれ、%1 x %1 ピクセルになめらかに拡大縮小されます。絵柄セットは NAME というフォルダーに書き出され、1.bmp ～ %2.bmp（24 ビット BMP）、カードの裏面の Space.bmp、そしてスクリーンリーダー用に各絵柄を写真のファイル名（拡張子なし）で名付ける names.txt（「7=おばあちゃん」）が入ります。</translation>
    </message>
    <message>
        <source>Folders and hidden files in PICTURES_FOLDER are passed over. A file that is no readable picture is named on standard error, with the reason, and skipped: so are FIFOs and devices, SVG drawings, and pictures larger than %1 pixels a side or %2 million in all. With fewer than %3 readable pictures nothing is written.</source>
        <translation>PICTURES_FOLDER 内のフォルダーと隠しファイルは無視します。読み込める画像でないファイルは、理由とともに標準エラー出力に表示して飛ばします。FIFO やデバイス、SVG 図形、1 辺が %1 ピクセルまたは合計 %2 メガピクセルを超える画像も同様です。読み込める画像が %3 枚未満のときは何も書き出しません。</translation>
    </message>
    <message>
        <source>The set is written to a hidden folder first and renamed into place once it is complete, so a failure, or Ctrl+C, leaves nothing behind. An existing set is never overwritten without --replace, and --replace replaces only a folder that holds nothing but a set&apos;s files, never the folder of the photos.</source>
        <translation>絵柄セットはまず隠しフォルダーに書き出され、完成してから本来の名前に変更されます。そのため、失敗しても Ctrl+C で止めても何も残りません。既存の絵柄セットは --replace を指定しない限り上書きされません。また --replace が置き換えるのは絵柄セットのファイルだけを含むフォルダーのみで、写真のフォルダーは決して置き換えません。</translation>
    </message>
    <message>
        <source>Tavilo lists your sets in Options, after the sets that come with the game; a set named like one of those is not listed.</source>
        <translation>Tavilo のオプションには、ゲーム付属の絵柄セットの後にあなたの絵柄セットが並びます。付属のセットと同じ名前のセットは表示されません。</translation>
    </message>
    <message>
        <source>Exit status: 0 when the set was written, 1 when nothing was written, 2 when the command line is wrong, 130 when stopped.</source>
        <translation>終了ステータス: 絵柄セットを書き出したとき 0、何も書き出さなかったとき 1、コマンドラインが正しくないとき 2、中断したとき 130。</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>使い方:</translation>
    </message>
    <message>
        <source>Try &apos;tavilo-makeset --help&apos; for more information.</source>
        <translation>詳しくは「tavilo-makeset --help」を実行してください。</translation>
    </message>
    <message>
        <source>The set&apos;s name as Options lists it; by default the name of PICTURES_FOLDER. It may not begin with &quot;.&quot;, hold &quot;/&quot;, &quot;\&quot; or control characters, or be longer than %1 bytes.</source>
        <translation>オプションに表示される絵柄セットの名前。省略時は PICTURES_FOLDER の名前です。「.」で始まる名前、「/」「\」や制御文字を含む名前、%1 バイトを超える名前は使えません。</translation>
    </message>
    <message>
        <source>The back of the tiles, made from PICTURE as the faces are. Without it a back is drawn in the style of the game&apos;s own sets.</source>
        <translation>カードの裏面。絵柄と同じように PICTURE から作ります。指定しないと、ゲーム付属の絵柄セットと同じスタイルの裏面を描きます。</translation>
    </message>
    <message>
        <source>Gives each face a partner picture, which the other tile of its pair shows: the first %1 pictures of FOLDER that can be read, in the same natural order, become 1b.bmp to %1b.bmp, named in names.txt after their file names (&quot;7b=Grandpa&quot;). Every face needs its partner: with fewer readable pictures in FOLDER nothing is written. FOLDER may be neither PICTURES_FOLDER nor the folder the set goes into.</source>
        <translation>各絵柄に相手の画像を付け、ペアのもう 1 枚のカードに表示します。FOLDER 内の読み込める最初の %1 枚の画像が、同じ自然順で 1b.bmp ～ %1b.bmp になり、names.txt でファイル名から名付けられます（「7b=おじいちゃん」）。どの絵柄にも相手が必要なので、FOLDER 内の読み込める画像が足りないときは何も書き出しません。FOLDER には PICTURES_FOLDER も、絵柄セットの書き出し先フォルダーも指定できません。</translation>
    </message>
    <message>
        <source>Where the set goes, as FOLDER/NAME; made if missing. By default your own sets, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx when XDG_DATA_HOME is unset), here %1.</source>
        <translation>絵柄セットの書き出し先（FOLDER/NAME）。なければ作成します。省略時はあなたの絵柄セットの置き場所 $XDG_DATA_HOME/tavilo/Gfx（XDG_DATA_HOME が未設定なら ~/.local/share/tavilo/Gfx）で、ここでは %1 です。</translation>
    </message>
    <message>
        <source>Replace a set of the same name in FOLDER, when it is a whole set and nothing else: Space.bmp, 1.bmp to %1.bmp, and names files (names.txt, names.de.txt).</source>
        <translation>FOLDER 内の同じ名前の絵柄セットを置き換えます。ただし、完全な絵柄セットで、ほかに何も含まない場合に限ります（Space.bmp、1.bmp ～ %1.bmp、名前ファイル names.txt や names.de.txt）。</translation>
    </message>
    <message>
        <source>The folder of photos.</source>
        <translation>写真のフォルダー。</translation>
    </message>
    <message>
        <source>which folder of pictures? Name it last.</source>
        <translation>画像フォルダーが指定されていません。最後の引数に指定してください。</translation>
    </message>
    <message numerus="yes">
        <source>one folder of pictures at a time, not %n: %1</source>
        <translation>
            <numerusform>画像フォルダーは一度に 1 つだけです（%n 個指定されています）: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>絵柄セットに「%1」という名前は付けられません: %2</translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2 (the name is the folder&apos;s; choose another with --name)</source>
        <translation>絵柄セットに「%1」という名前は付けられません: %2（これはフォルダーの名前です。--name で別の名前を指定してください）</translation>
    </message>
    <message>
        <source>there is a set &quot;%1&quot; in %2 already; --replace replaces it</source>
        <translation>%2 には絵柄セット「%1」がすでにあります。--replace で置き換えられます</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1。何も書き出しませんでした</translation>
    </message>
    <message>
        <source>stopped; nothing was written</source>
        <translation>中断しました。何も書き出していません</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <translation>%1 を飛ばしました: %2</translation>
    </message>
    <message>
        <source>%1 is only %2 x %3 pixels; it will look blurred</source>
        <translation>%1 は %2 x %3 ピクセルしかないため、ぼやけて見えます</translation>
    </message>
    <message>
        <source>[%1/%2] Reading %3</source>
        <translation>[%1/%2] %3 を読み込み中</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>絵柄セットを書き出し中: %1 / %2 ファイル</translation>
    </message>
    <message>
        <source>skipped %1: its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>%1 を飛ばしました: 名前が正しい UTF-8 ではないため、名前で開けません。使うには名前を変更してください</translation>
    </message>
    <message numerus="yes">
        <source>found %n readable picture(s) in %1, but a set needs %2; nothing was written</source>
        <translation>
            <numerusform>%1 で読み込める画像は %n 枚ですが、絵柄セットには %2 枚必要です。何も書き出しませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures; %n further file(s) were not used.</source>
        <translation>
            <numerusform>%3 枚の画像から絵柄セット「%1」を %2 に作りました。ほかの %n 個のファイルは使いませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot; in %2 from %3 pictures.</source>
        <translation>%3 枚の画像から絵柄セット「%1」を %2 に作りました。</translation>
    </message>
    <message>
        <source>note: Tavilo comes with a set named &quot;%1&quot;, which Options lists instead of yours; --name gives yours another name.</source>
        <translation>注: Tavilo には「%1」という名前の絵柄セットが付属しているため、オプションにはあなたのセットではなくそちらが表示されます。--name で別の名前を付けられます。</translation>
    </message>
    <message>
        <source>Choose it in Tavilo&apos;s Options.</source>
        <translation>Tavilo のオプションで選んでください。</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Please reinstall Tavilo</source>
        <translation>Tavilo を再インストールしてください</translation>
    </message>
    <message>
        <source>Tavilo: Error!</source>
        <translation>Tavilo：エラー！</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>ERROR</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The picture set &quot;%1&quot; cannot be opened: %2</source>
        <translation>絵柄セット「%1」を開けません: %2</translation>
    </message>
</context>
<context>
    <name>OwnSets</name>
    <message>
        <source>Tavilo comes with a set named &quot;%1&quot;, which Options would list instead of yours</source>
        <translation>Tavilo には「%1」という名前の絵柄セットが付属しているため、オプションにはあなたのセットの代わりにそちらが表示されます</translation>
    </message>
    <message>
        <source>you have a set named &quot;%1&quot; already</source>
        <translation>「%1」という名前の絵柄セットはすでにあります</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を開けません。%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を読み込めません。%2</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <translation>プレイヤー %1</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>%1 の勝ち！</translation>
    </message>
    <message>
        <source>A draw: %1 share the highest score!</source>
        <translation>引き分け: %1 が同点で 1 位です！</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1: %2 点</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation>ファイルが %1 バイトを超えています</translation>
    </message>
</context>
<context>
    <name>SetMaker</name>
    <message>
        <source>a set needs a name</source>
        <translation>絵柄セットには名前が必要です</translation>
    </message>
    <message>
        <source>a name beginning with &quot;.&quot; is hidden from the game&apos;s list of sets</source>
        <translation>「.」で始まる名前は、ゲームの絵柄セット一覧に表示されません</translation>
    </message>
    <message>
        <source>a folder name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>フォルダー名に「/」や「\」は使えません</translation>
    </message>
    <message>
        <source>a folder name cannot hold control characters</source>
        <translation>フォルダー名に制御文字は使えません</translation>
    </message>
    <message>
        <source>a set&apos;s name cannot hold characters that change the direction of writing; letters of any script are welcome</source>
        <translation>絵柄セットの名前に書字方向を変える文字は使えません。文字自体はどの言語のものでも使えます</translation>
    </message>
    <message>
        <source>a set&apos;s name needs a visible character, or Options shows an empty entry</source>
        <translation>絵柄セットの名前には目に見える文字が必要です。ないとオプションに空の項目が表示されます</translation>
    </message>
    <message>
        <source>the name is %1 bytes long; a folder name holds at most %2</source>
        <translation>名前が %1 バイトあります。フォルダー名は %2 バイトまでです</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, too large to read (a %3 picture may have at most %4 pixels a side and %5 million in all)</source>
        <translation>画像が %1 x %2 ピクセルで、大きすぎて読み込めません（%3 の画像は 1 辺 %4 ピクセル、合計 %5 メガピクセルまで）</translation>
    </message>
    <message>
        <source>not a picture in a format this program reads</source>
        <translation>このプログラムが読み込める形式の画像ではありません</translation>
    </message>
    <message>
        <source>the picture is damaged or cut short (%1)</source>
        <translation>画像が壊れているか、途中で切れています（%1）</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>フォルダー %1 がありません</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>cannot read the folder %1</source>
        <translation>フォルダー %1 を読み込めません</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>開けません: %1</translation>
    </message>
    <message>
        <source>an SVG drawing is not read, as it may bring in other files</source>
        <translation>SVG 図形はほかのファイルを読み込むことがあるため、読み込みません</translation>
    </message>
    <message>
        <source>progressive JPEG</source>
        <translation>プログレッシブ JPEG</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels in %3 scans, too many to read (a JPEG of this size may have at most %4 scans)</source>
        <translation>画像が %1 x %2 ピクセルで %3 スキャンあり、スキャンが多すぎて読み込めません（この大きさの JPEG は %4 スキャンまで）</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>中断しました</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>画像が途中で切れています</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened by name; rename it to use it</source>
        <translation>名前が正しい UTF-8 ではないため、名前で開けません。使うには名前を変更してください</translation>
    </message>
    <message>
        <source>%1 of the %2 pictures needed: the folder holds no more pictures.</source>
        <translation>必要な %2 枚のうち %1 枚: フォルダーにはこれ以上画像がありません。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %2 pictures needed: these %n files could not be read:</source>
        <translation>
            <numerusform>必要な %2 枚のうち %1 枚: 次の %n 個のファイルを読み込めませんでした:</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot name a set &quot;%1&quot;: %2</source>
        <translation>絵柄セットに「%1」という名前は付けられません: %2</translation>
    </message>
    <message>
        <source>a set named &quot;%1&quot; is already in %2</source>
        <translation>%2 には「%1」という名前の絵柄セットがすでにあります</translation>
    </message>
    <message>
        <source>the folder of partner pictures %1 may be neither the folder of photos nor the folder the set goes into</source>
        <translation>相手の画像のフォルダー %1 には、写真のフォルダーも、絵柄セットの書き出し先フォルダーも指定できません</translation>
    </message>
    <message>
        <source>cannot use %1 as the back: %2</source>
        <translation>%1 は裏面に使えません: %2</translation>
    </message>
    <message>
        <source>%1 is no set folder; it is left as it is</source>
        <translation>%1 は絵柄セットのフォルダーではないため、そのままにします</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is</source>
        <translation>%1 を読み込めないため、そのままにします</translation>
    </message>
    <message>
        <source>%1 holds %2, which no picture set of this program holds; only a set it made is replaced, and this folder is left as it is</source>
        <translation>%1 には、このプログラムの絵柄セットにはない %2 が入っています。置き換えるのはこのプログラムが作った絵柄セットだけなので、このフォルダーはそのままにします</translation>
    </message>
    <message>
        <source>%1 lacks %2, which every picture set holds; only a whole set is replaced, and this folder is left as it is</source>
        <translation>%1 には、どの絵柄セットにもある %2 がありません。置き換えるのは完全な絵柄セットだけなので、このフォルダーはそのままにします</translation>
    </message>
    <message>
        <source>%1 belongs to another user; it is left as it is</source>
        <translation>%1 はほかのユーザーのものなので、そのままにします</translation>
    </message>
    <message>
        <source>%1 holds the photos the set is made of; it is left as it is</source>
        <translation>%1 には絵柄セットの元になる写真が入っているため、そのままにします</translation>
    </message>
    <message>
        <source>a set needs %1 faces</source>
        <translation>絵柄セットには %1 種類の絵柄が必要です</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>cannot write into the folder %1: %2</source>
        <translation>フォルダー %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was to be written, was moved or replaced by someone else</source>
        <translation>絵柄セットの書き出し先だったフォルダー %1 が、ほかの誰かによって移動されたか置き換えられました</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>画像がありません</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1: %2</source>
        <translation>絵柄セットを %1 として配置できません: %2</translation>
    </message>
    <message>
        <source>the folder %1, in which the set was written, was moved or replaced by someone else</source>
        <translation>絵柄セットを書き出したフォルダー %1 が、ほかの誰かによって移動されたか置き換えられました</translation>
    </message>
    <message>
        <source>the set %1 was moved or replaced by someone else; it is left as it is</source>
        <translation>絵柄セット %1 がほかの誰かによって移動されたか置き換えられたため、そのままにします</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed (%2) and stays in %3</source>
        <translation>絵柄セットは %1 として配置されましたが、古い絵柄セットを削除できず（%2）、%3 に残っています</translation>
    </message>
    <message>
        <source>cannot remove the set %1 to replace it: %2; it is left as it is</source>
        <translation>置き換えのために絵柄セット %1 を削除できません: %2。そのままにします</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>cannot write into the folder %1</source>
        <translation>フォルダー %1 に書き込めません</translation>
    </message>
    <message>
        <source>cannot replace the set %1</source>
        <translation>絵柄セット %1 を置き換えられません</translation>
    </message>
    <message>
        <source>cannot put the set in place as %1</source>
        <translation>絵柄セットを %1 として配置できません</translation>
    </message>
    <message>
        <source>the set is in place as %1, but the old set could not be removed and stays in %2</source>
        <translation>絵柄セットは %1 として配置されましたが、古い絵柄セットを削除できず、%2 に残っています</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Tavilo v%1
Copyright © 2026 Tavilo developers</source>
        <translation>Tavilo v%1
Copyright © 2026 Tavilo の開発者</translation>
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
        <translation>ゲーム盤</translation>
    </message>
    <message>
        <source>36 tiles in six rows of six. The arrow keys move between the tiles, Space or Enter turns one up; F4 shows where a partner lies.</source>
        <translation>36 枚のカードが 6 行 6 列に並んでいます。矢印キーでカードからカードへ移り、スペースキーか Enter キーでめくります。F4 キーでペアの相手の場所がわかります。</translation>
    </message>
    <message>
        <source>Tile %1, empty</source>
        <translation>カード %1、空き</translation>
    </message>
    <message>
        <source>Tile %1, face down</source>
        <translation>カード %1、裏向き</translation>
    </message>
    <message>
        <source>Tile %1, %2, matched</source>
        <translation>カード %1、%2、ペア成立</translation>
    </message>
    <message>
        <source>Tile %1, %2</source>
        <translation>カード %1、%2</translation>
    </message>
    <message>
        <source>the word %1</source>
        <translation>言葉「%1」</translation>
    </message>
    <message>
        <source>picture of %1</source>
        <translation>%1の絵</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>%1 行 %2 列</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Points %1</source>
        <translation>得点 %1</translation>
    </message>
    <message>
        <source>New game, Points %1</source>
        <translation>新しいゲーム、得点 %1</translation>
    </message>
    <message>
        <source>New game, Points %1. The frame is on tile %2</source>
        <translation>新しいゲーム、得点 %1。枠はカード %2 にあります</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. Points %3</source>
        <translation>カード %1、%2、ペア！ 得点 %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, pair. %3, points %4</source>
        <translation>カード %1、%2、ペア！ %3、得点 %4</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. Points %3</source>
        <translation>カード %1、%2、はずれ。得点 %3</translation>
    </message>
    <message>
        <source>Tile %1, %2, no match. %3, points %4</source>
        <translation>カード %1、%2、はずれ。%3、得点 %4</translation>
    </message>
    <message>
        <source>Hint: tile %1</source>
        <translation>ヒント: カード %1</translation>
    </message>
    <message>
        <source>Hint: tiles %1 and %2</source>
        <translation>ヒント: カード %1 と %2</translation>
    </message>
    <message>
        <source>The hint cost %1 points. Points %2</source>
        <translation>ヒントで %1 点減りました。得点 %2</translation>
    </message>
    <message>
        <source>The hint cost %1 points. %2, points %3</source>
        <translation>ヒントで %1 点減りました。%2、得点 %3</translation>
    </message>
    <message>
        <source>All pairs found. Your final score: %1 points.</source>
        <translation>すべてのペアを見つけました。最終得点は %1 点です。</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 points</source>
        <translation>%1 の番、%2 点</translation>
    </message>
    <message>
        <source>All pairs found. %1 wins with %2 points.</source>
        <translation>すべてのペアを見つけました。%2 点で %1 の勝ちです。</translation>
    </message>
    <message>
        <source>All pairs found. A draw: %1 share the highest score, %2 points.</source>
        <translation>すべてのペアを見つけました。引き分け: %1 が %2 点で同点 1 位です。</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1、%2 点</translation>
    </message>
    <message>
        <source>Edge of the board, tile %1</source>
        <translation>ゲーム盤の端、カード %1</translation>
    </message>
</context>
<context>
    <name>TLeadersWaitNotice</name>
    <message>
        <source>Waiting for another Tavilo game that is using the leaders table...</source>
        <translation>ほかの Tavilo がハイスコアを使い終わるのを待っています…</translation>
    </message>
</context>
<context>
    <name>TLeadersWindow</name>
    <message>
        <source>Rank</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Enter, OK or a click anywhere closes the window.</source>
        <translation>Enter キーを押すか、OK かどこかをクリックするとウィンドウが閉じます。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Are you shure?</source>
        <translation>ハイスコアを本当に消去しますか？</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Points</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Show!</source>
        <translation>ヒント！</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Players…</source>
        <translation>プレイヤー…</translation>
    </message>
    <message>
        <source>Pictures and words</source>
        <translation>絵と言葉</translation>
    </message>
    <message>
        <source>Picture sets…</source>
        <translation>絵柄セット…</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Tavilo について</translation>
    </message>
    <message>
        <source>Tavilo: %1</source>
        <translation>Tavilo：%1</translation>
    </message>
    <message>
        <source>One tile of each pair shows its picture&apos;s name, to read.</source>
        <translation>ペアの片方のカードに、絵の名前が文字で表示されます。</translation>
    </message>
    <message>
        <source>The picture set “%1” does not name all its pictures, so its pairs cannot be pictures and words.</source>
        <translation>絵柄セット「%1」には名前のない絵があるため、絵と言葉のペアにはできません。</translation>
    </message>
</context>
<context>
    <name>TNameEntry</name>
    <message>
        <source>Input your name</source>
        <translation>名前を入力してください</translation>
    </message>
</context>
<context>
    <name>TOptionsWindow</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ミリ秒</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>絵柄セット</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>表示時間</translation>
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
        <translation>写真のフォルダーを選択</translation>
    </message>
    <message>
        <source>Give the tiles a back of your own picture? With No, a back is drawn for the set.</source>
        <translation>カードの裏面に自分の画像を使いますか？「いいえ」を選ぶと、絵柄セット用の裏面を描きます。</translation>
    </message>
    <message>
        <source>Back of the tiles</source>
        <translation>カードの裏面</translation>
    </message>
    <message>
        <source>Choose a picture for the back</source>
        <translation>裏面の画像を選択</translation>
    </message>
    <message>
        <source>Give each picture a partner from a second folder of photos, for the other tile of its pair? With No, both tiles of a pair show the same picture.</source>
        <translation>ペアのもう 1 枚のカード用に、別の写真フォルダーから各画像に相手の画像を付けますか？「いいえ」を選ぶと、ペアの 2 枚とも同じ画像になります。</translation>
    </message>
    <message>
        <source>Partner pictures</source>
        <translation>相手の画像</translation>
    </message>
    <message>
        <source>Choose the folder of partner pictures</source>
        <translation>相手の画像のフォルダーを選択</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>絵柄セット</translation>
    </message>
    <message>
        <source>Your picture sets:</source>
        <translation>あなたの絵柄セット:</translation>
    </message>
    <message>
        <source>New from a folder…</source>
        <translation>フォルダーから新規作成…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前の変更…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Your picture sets</source>
        <translation>あなたの絵柄セット</translation>
    </message>
    <message>
        <source>Progress of the new set</source>
        <translation>新しい絵柄セットの進行状況</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>New picture set</source>
        <translation>新しい絵柄セット</translation>
    </message>
    <message>
        <source>Name of the new set:</source>
        <translation>新しい絵柄セットの名前:</translation>
    </message>
    <message>
        <source>Cannot name a set &quot;%1&quot;: %2</source>
        <translation>絵柄セットに「%1」という名前は付けられません: %2</translation>
    </message>
    <message>
        <source>Reading the photos of %1…</source>
        <translation>%1 の写真を読み込んでいます…</translation>
    </message>
    <message>
        <source>Read photo %1 of %2: %3</source>
        <translation>写真を読み込みました（%1 / %2）: %3</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 を飛ばしました: %2</translation>
    </message>
    <message>
        <source>Writing the set: %1 of %2 files</source>
        <translation>絵柄セットを書き出し中: %1 / %2 ファイル</translation>
    </message>
    <message>
        <source>Made the set &quot;%1&quot;. Choose it in Options.</source>
        <translation>絵柄セット「%1」を作りました。オプションで選んでください。</translation>
    </message>
    <message>
        <source>Stopped; nothing was written.</source>
        <translation>中断しました。何も書き出していません。</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>何も書き出しませんでした: %1</translation>
    </message>
    <message>
        <source>Rename picture set</source>
        <translation>絵柄セットの名前の変更</translation>
    </message>
    <message>
        <source>New name for &quot;%1&quot;:</source>
        <translation>「%1」の新しい名前:</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;; it is left as it is.</source>
        <translation>「%1」の名前を「%2」に変更できません。そのままにします。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>「%1」は「%2」になりました。</translation>
    </message>
    <message>
        <source>Move the picture set &quot;%1&quot; to the trash? You can bring it back from there.</source>
        <translation>絵柄セット「%1」をごみ箱に移動しますか？ ごみ箱から元に戻せます。</translation>
    </message>
    <message>
        <source>Remove picture set</source>
        <translation>絵柄セットの削除</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to the trash; it is left as it is.</source>
        <translation>「%1」をごみ箱に移動できません。そのままにします。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the trash.</source>
        <translation>「%1」をごみ箱に移動しました。</translation>
    </message>
</context>
<context>
    <name>TPlayersWindow</name>
    <message>
        <source>Players</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>One player plays alone; two to four take turns.</source>
        <translation>1 人ならひとりで遊び、2 ～ 4 人なら順番に交代して遊びます。</translation>
    </message>
    <message>
        <source>&amp;Number of players:</source>
        <translation>プレイヤーの人数(&amp;N):</translation>
    </message>
    <message>
        <source>Player &amp;%1:</source>
        <translation>プレイヤー &amp;%1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TScoreboard</name>
    <message>
        <source>Players</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>%1 %2 points</source>
        <translation>%1: %2 点</translation>
    </message>
</context>
<context>
    <name>TileClick</name>
    <message>
        <source>Congratulations!!!</source>
        <translation>おめでとう！！！</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>The program&apos;s name, version and maker</source>
        <translation>プログラムの名前、バージョン、作者</translation>
    </message>
    <message>
        <source>About Tavilo</source>
        <translation>Tavilo について</translation>
    </message>
    <message>
        <source>Tavilo&apos;s icon, a blue flower</source>
        <translation>Tavilo のアイコン、青い花</translation>
    </message>
    <message>
        <source>Writes a mail to the maker</source>
        <translation>作者にメールを書きます</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>ウィンドウを閉じます</translation>
    </message>
    <message>
        <source>A memory game of pairs: turn up two tiles at a time; a pair stays up and earns 100 points, a mismatch costs 10 and turns back.</source>
        <translation>神経衰弱ゲーム: カードを 2 枚ずつめくります。同じ絵ならそのまま表向きで 100 点、違う絵なら 10 点減って裏に戻ります。</translation>
    </message>
    <message>
        <source>The points of the game in progress</source>
        <translation>進行中のゲームの得点</translation>
    </message>
    <message>
        <source>Leaders</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>The ten best results</source>
        <translation>ベスト 10 の成績</translation>
    </message>
    <message>
        <source>Rank, name and points</source>
        <translation>順位、名前、得点</translation>
    </message>
    <message>
        <source>Empties the table once you confirm</source>
        <translation>確認するとハイスコアを消去します</translation>
    </message>
    <message>
        <source>Your result reaches the ten best: type your name and press Enter.</source>
        <translation>ベスト 10 入りです。名前を入力して Enter キーを押してください。</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <source>Up to 10 characters; Enter enters the result in the table</source>
        <translation>10 文字まで。Enter キーでハイスコアに記録されます</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A picture set&apos;s name, its place in the list and the number of sets: &quot;Birds, 2 of 5&quot;</extracomment>
        <translation>%1、%3 個中 %2 番目</translation>
    </message>
    <message>
        <source>The picture set and how long a mismatched pair stays face up. A change starts a new game when the window closes.</source>
        <translation>絵柄セットと、違う絵の 2 枚を表向きにしておく時間。変更すると、ウィンドウを閉じたときに新しいゲームが始まります。</translation>
    </message>
    <message>
        <source>Picture set: the pictures on the tiles</source>
        <translation>絵柄セット: カードの絵</translation>
    </message>
    <message>
        <source>Picture sets</source>
        <translation>絵柄セット</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>The set&apos;s pictures, one after another</source>
        <translation>絵柄セットの絵を 1 枚ずつ表示</translation>
    </message>
    <message>
        <source>Delay in milliseconds</source>
        <translation>表示時間（ミリ秒）</translation>
    </message>
    <message>
        <source>How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50</source>
        <translation>違う絵の 2 枚を表向きにしておく時間。0 ～ 2000 ミリ秒、50 ミリ秒刻み</translation>
    </message>
    <message>
        <source>The delay</source>
        <translation>表示時間</translation>
    </message>
</context>
</TS>
