<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>pu::ratio::RatioTexts</name>
    <message>
        <source>Suggested thinner</source>
        <translation>建议增加稀释剂</translation>
    </message>
    <message>
        <source>PU paint</source>
        <translation>PU涂料</translation>
    </message>
    <message>
        <source>PU curing agent</source>
        <translation>PU固化剂</translation>
    </message>
    <message>
        <source>Equivalent balance</source>
        <translation>当量验算合格</translation>
    </message>
    <message>
        <source>Equivalent not balance</source>
        <translation>当量验算不合格</translation>
    </message>
    <message>
        <source>Accuracy verified.</source>
        <translation>验算合格</translation>
    </message>
    <message>
        <source>Inaccurate,please re-check</source>
        <translation>验算不合格</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <comment>the products of a weight ratio</comment>
        <translation>%1 : %2之重量比</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <comment>the products of a volume ratio</comment>
        <translation>%1 : %2之体积比</translation>
    </message>
</context>
<context>
    <name>pu::ratio::MixingSheet</name>
    <message>
        <source>100 : %1 by weight</source>
        <translation>重量比 100 : %1</translation>
    </message>
    <message>
        <source>100 : %1 by volume</source>
        <translation>体积比 100 : %1</translation>
    </message>
    <message>
        <source>into the paint</source>
        <translation>加入涂料</translation>
    </message>
    <message>
        <source>into the curing agent</source>
        <translation>加入固化剂</translation>
    </message>
</context>
</TS>
