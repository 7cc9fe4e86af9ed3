<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>StoreError</name>
    <message>
        <source>The table %1 does not exist.</source>
        <translation>数据表 %1 不存在。</translation>
    </message>
    <message>
        <source>The table %1 is in use by another copy of the program.</source>
        <translation>数据表 %1 正被本程序的另一个副本使用。</translation>
    </message>
    <message>
        <source>The file %1 is not a dBASE table.</source>
        <translation>文件 %1 不是 dBASE 数据表。</translation>
    </message>
    <message>
        <source>The table %1 is damaged: its field list is broken.</source>
        <translation>数据表 %1 已损坏：字段列表有误。</translation>
    </message>
    <message>
        <source>The table %1 is damaged: the file is shorter than its header says.</source>
        <translation>数据表 %1 已损坏：文件比表头所记录的短。</translation>
    </message>
    <message>
        <source>The table %1 has no field %2.</source>
        <translation>数据表 %1 没有字段 %2。</translation>
    </message>
    <message>
        <source>Row %1 of the table %2 holds &quot;%3&quot; in the field %4, which is not a number.</source>
        <translation>数据表 %2 第 %1 行的字段 %4 中的“%3”不是数字。</translation>
    </message>
    <message>
        <source>Row %1 of the table %2 holds &quot;%3&quot; in the field %4, which is not true or false.</source>
        <translation>数据表 %2 第 %1 行的字段 %4 中的“%3”不是逻辑值。</translation>
    </message>
    <message>
        <source>The value %1 does not fit the field %2 of the table %3 (%4 characters at most).</source>
        <translation>数值 %1 超出数据表 %3 的字段 %2 的宽度（最多 %4 个字符）。</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; is too long for the field %2 of the table %3.</source>
        <translation>文字“%1”对数据表 %3 的字段 %2 来说太长。</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; holds a character that the table %2 cannot store.</source>
        <translation>文字“%1”含有数据表 %2 无法保存的字符。</translation>
    </message>
    <message>
        <source>The table %1 could not be read or written: %2.</source>
        <translation>无法读写数据表 %1：%2。</translation>
    </message>
    <message>
        <source>The table %1 holds fewer than two server lines.</source>
        <translation>数据表 %1 中的服务器线路少于两条。</translation>
    </message>
    <message>
        <source>Line %1 of the table %2 names an unknown kind of server &quot;%3&quot;.</source>
        <translation>数据表 %2 的第 %1 条线路指定了未知的服务器类型“%3”。</translation>
    </message>
    <message>
        <source>Row %1 of the table %2, in the saved calculation &quot;%3&quot;, holds %4 in the field %5, which takes %6 to %7 only. The calculation was not loaded.</source>
        <translation>数据表 %2 第 %1 行（储存名称“%3”）的字段 %5 中是 %4，该字段只能是 %6 到 %7。此计算未载入。</translation>
    </message>
    <message>
        <source>Row %1 of the table %2, in the saved calculation &quot;%3&quot;, holds %4 in the field %5, which takes %6 characters with %7 decimals at most. The calculation was not loaded.</source>
        <translation>数据表 %2 第 %1 行（储存名称“%3”）的字段 %5 中是 %4，该字段最多 %6 个字符、%7 位小数。此计算未载入。</translation>
    </message>
    <message>
        <source>Row %1 of the table %2, in the saved calculation &quot;%3&quot;, repeats %4 in the field %5, which must differ from row to row. The calculation was not loaded.</source>
        <translation>数据表 %2 第 %1 行（储存名称“%3”）的字段 %5 重复了 %4，该字段每行必须不同。此计算未载入。</translation>
    </message>
    <message>
        <source>Line %1 of the table %2 holds the time limit &quot;%3&quot;; give whole seconds from 1 to 999, or leave it blank for 30 seconds.</source>
        <translation>数据表 %2 的第 %1 条线路的时限“%3”无效；请填写 1 到 999 的整秒数，或留空以使用 30 秒。</translation>
    </message>
    <message>
        <source>The connection to the server was lost while it read or wrote %1: %2.</source>
        <translation>读写 %1 时与服务器的连接中断：%2。</translation>
    </message>
    <message>
        <source>The server did not answer within its time limit while it read or wrote %1. Nothing was changed.</source>
        <translation>读写 %1 时服务器未在时限内回应。没有任何改动。</translation>
    </message>
    <message>
        <source>The server refused to read or write %1: %2. Nothing was changed.</source>
        <translation>服务器拒绝读写 %1：%2。没有任何改动。</translation>
    </message>
</context>
</TS>
