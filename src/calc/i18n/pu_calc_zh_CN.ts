<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>pu::calc::MixtureCursor</name>
    <message>
        <source>Description</source>
        <translation>原料品名</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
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
<context>
    <name>ProductKind</name>
    <message>
        <source>Input mistake ! Must be greater than 0</source>
        <translation>数量输入值必须大于0</translation>
    </message>
    <message>
        <source>Input mistake ! Only valid from 0-3300</source>
        <translation>OH Value输入值必须在0~3300之间</translation>
    </message>
    <message>
        <source>Input mistake ! Only valid from 0% -100%</source>
        <translation>OH%输入值必须在0%~100%之间</translation>
    </message>
    <message>
        <source>Input mistake ! Must be greater than 17</source>
        <translation>OH(EW)输入值必须大于或等于17</translation>
    </message>
    <message>
        <source>Input mistake ! Only valid from 0%-100%</source>
        <translation>NCO%输入值必须在0%~100%之间</translation>
    </message>
    <message>
        <source>Input mistake ! Must be greater than 42</source>
        <translation>NCO(EW)输入值必须大于或等于42</translation>
    </message>
    <message>
        <source>PU Resin - OH calculation</source>
        <translation>PU树脂OH之计算</translation>
    </message>
    <message>
        <source>PU Curing Agent - NCO calculation</source>
        <translation>PU固化剂NCO之计算</translation>
    </message>
    <message>
        <source>Resin (Raw material) mixture - OH calculation</source>
        <translation>混合原料OH之计算</translation>
    </message>
    <message>
        <source>PU Curing Agent mixture - NCO calculation</source>
        <translation>混合PU固化剂NCO之计算</translation>
    </message>
    <message>
        <source>note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注意</translation>
    </message>
</context>
</TS>
