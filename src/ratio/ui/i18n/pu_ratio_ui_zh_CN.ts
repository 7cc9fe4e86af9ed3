<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>pu::ratio::ui::RatioWorkspace</name>
    <message>
        <source>Ratio of PU paint to PU curing agent</source>
        <translation>PU涂料与PU固化剂之比例计算</translation>
    </message>
    <message>
        <source>Resin - OH calculation </source>
        <translation>混合原料OH之计算</translation>
    </message>
    <message>
        <source>Curing Agent - NCO calculation</source>
        <translation>混合PU固化剂NCO之计算</translation>
    </message>
    <message>
        <source>Ratio of paint to curing agent </source>
        <translation>PU涂料与PU固化剂之比例计算</translation>
    </message>
    <message>
        <source>Save Name:</source>
        <translation>存档名称</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>载入配方</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>存档</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Please input Save Name!</source>
        <translation>请输入存档名称</translation>
    </message>
    <message>
        <source>Input mistake !  ER  Must be greater than 0</source>
        <translation>ER值输入值必须大于0</translation>
    </message>
    <message>
        <source>The suggested thinner is too large to be kept in the blend.</source>
        <translation>建议的稀释剂数量过大,无法加入配方</translation>
    </message>
</context>
<context>
    <name>pu::ratio::ui::ErBox</name>
    <message>
        <source>Input mistake ! Must be greater than 0</source>
        <translation>ER值输入值必须大于0</translation>
    </message>
</context>
</TS>
