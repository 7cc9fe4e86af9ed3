<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>pu::screens::MessageDialog</name>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>RunState</name>
    <message>
        <source>Your internet connection has been disrupted,please Log-in again.</source>
        <translation>网路连线失败,请重新登入</translation>
    </message>
</context>
<context>
    <name>pu::screens::ScreenButton</name>
    <message>
        <source>Shortcut: %1</source>
        <translation>快捷键：%1</translation>
    </message>
</context>
<context>
    <name>EntryMessages</name>
    <message>
        <source>Input mistake ! "%1" is not a number.</source>
        <translation>输入错误!“%1”不是数字</translation>
    </message>
    <message>
        <source>Input mistake ! "%1": a comma only separates thousands, as in 1,234.5; decimals follow a point.</source>
        <translation>输入错误!“%1”:逗号只用于分隔千位(如 1,234.5),小数请用小数点</translation>
    </message>
    <message>
        <source>Input mistake ! "%1": no comma here; decimals follow a point, as in 12.5.</source>
        <translation>输入错误!“%1”:此处不可输入逗号,小数请用小数点(如 12.5)</translation>
    </message>
    <message>
        <source>Input mistake ! "%1": at most %2 digits before the point.</source>
        <translation>输入错误!“%1”:小数点前最多%2位数字</translation>
    </message>
    <message>
        <source>Input mistake ! "%1": at most %2 decimals.</source>
        <translation>输入错误!“%1”:最多%2位小数</translation>
    </message>
</context>
</TS>
