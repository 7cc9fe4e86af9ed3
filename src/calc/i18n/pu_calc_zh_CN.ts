<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>pu::calc::SolidContentCursor</name>
    <message>
        <source>Solid Content(RESC%)</source>
        <translation>固成份(RESC%)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
</TS>
