<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>pu::store::ui::SavedCalculationManager</name>
    <message>
        <source>Product management</source>
        <translation>产品管理</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>原料品名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>汇入</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Is it okay to delete this data?</source>
        <translation>确定要删除此笔数据?</translation>
    </message>
</context>
</TS>
