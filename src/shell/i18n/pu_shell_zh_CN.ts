<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RunState</name>
    <message>
        <source>Your internet connection has been disrupted,please Log-in again.</source>
        <translation>网路连线失败,请重新登入</translation>
    </message>
</context>
</TS>
