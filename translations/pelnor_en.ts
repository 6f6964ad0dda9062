<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>ColorList</name>
    <message>
        <source>黒</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pelnor ヘルプ</source>
        <translation>Pelnor Help</translation>
    </message>
</context>
<context>
    <name>MemorialTab</name>
    <message>
        <source>表示年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>表示月</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>毎年</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>毎月</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>月</source>
        <translation>M</translation>
    </message>
    <message>
        <source>日</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Tipテキスト</source>
        <translation>Tip text</translation>
    </message>
    <message>
        <source>表示色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>年</source>
        <comment>the year field</comment>
        <translation>Year</translation>
    </message>
    <message>
        <source>西暦の年、4桁まで</source>
        <translation>year, up to four digits</translation>
    </message>
    <message>
        <source>月</source>
        <comment>the month field</comment>
        <translation>Month</translation>
    </message>
    <message>
        <source>1から12の月、2桁まで</source>
        <translation>month, 1 to 12, up to two digits</translation>
    </message>
    <message>
        <source>日</source>
        <comment>the day field</comment>
        <translation>Day</translation>
    </message>
    <message>
        <source>1から31の日、2桁まで</source>
        <translation>day, 1 to 31, up to two digits</translation>
    </message>
    <message>
        <source>指定の年</source>
        <translation>A given year</translation>
    </message>
    <message>
        <source>指定の月</source>
        <translation>A given month</translation>
    </message>
</context>
<context>
    <name>PelnorConfig</name>
    <message>
        <source>カレンダーのカスタマイズ</source>
        <translation>Customise the calendar</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>文字フォント</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>年・月</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>平日</source>
        <translation>Weekdays</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>日曜日・祝日</source>
        <translation>Sun, holidays</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>デフォルトに戻す</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>祝日を祝日法に従って年ごとに計算する</source>
        <translation>Work out the holidays by law for each year</translation>
    </message>
    <message>
        <source>文字色</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>曜日</source>
        <translation>Weekdays</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>英語</source>
        <translation>English</translation>
    </message>
    <message>
        <source>表記</source>
        <translation>Notation</translation>
    </message>
    <message>
        <source>記念日</source>
        <translation>Memorial day</translation>
    </message>
</context>
<context>
    <name>PelnorDesig</name>
    <message>
        <source>表示する月の指定</source>
        <translation>Choose the month to show</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>月</source>
        <translation>M</translation>
    </message>
    <message>
        <source>今月</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>入力が不完全です。</source>
        <translation>The entry is incomplete.</translation>
    </message>
    <message>
        <source>%1年から%2年までの年を入力してください。</source>
        <translation>Enter a year from %1 to %2.</translation>
    </message>
    <message>
        <source>年</source>
        <comment>the year field</comment>
        <translation>Year</translation>
    </message>
    <message>
        <source>西暦の年、4桁まで</source>
        <translation>year, up to four digits</translation>
    </message>
    <message>
        <source>月</source>
        <comment>the month field</comment>
        <translation>Month</translation>
    </message>
    <message>
        <source>1から12の月、2桁まで</source>
        <translation>month, 1 to 12, up to two digits</translation>
    </message>
</context>
<context>
    <name>PelnorDummy</name>
    <message>
        <source>前月(&amp;P)</source>
        <translation>&amp;Previous month</translation>
    </message>
    <message>
        <source>翌月(&amp;N)</source>
        <translation>&amp;Next month</translation>
    </message>
    <message>
        <source>指定の月(&amp;T)...</source>
        <translation>Go &amp;to a month...</translation>
    </message>
    <message>
        <source>カスタマイズ(&amp;C)...</source>
        <translation>&amp;Customise...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)..</source>
        <translation>&amp;Help..</translation>
    </message>
    <message>
        <source>終了(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
</context>
<context>
    <name>WarningLabel</name>
    <message>
        <source>注意！ 日本語を選択する場合は日本語のフォントを指定してください</source>
        <translation>Caution! When you choose Japanese, choose a Japanese font as well</translation>
    </message>
</context>
</TS>
