<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>pu::store::ui::SavedCalculationManager</name>
    <message>
        <source>Enter or F8: load the selected calculation.</source>
        <translation>回车或 F8：读取所选的计算。</translation>
    </message>
    <message>
        <source>Product management</source>
        <translation>产品管理</translation>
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
<context>
    <name>pu::store::ui::SavedListModel</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>汇入</translation>
    </message>
</context>
<context>
    <name>pu::store::ui::SavedNamesModel</name>
    <message>
        <source>Description</source>
        <translation>原料品名</translation>
    </message>
</context>
<context>
    <name>pu::store::ui::PickerListModel</name>
    <message>
        <source>Description</source>
        <translation>品名</translation>
    </message>
    <message>
        <source>Solid Content(RESC%)</source>
        <translation>固成份(RESC%)</translation>
    </message>
    <message>
        <source>OH Value (mg/g)</source>
        <translation>OH值(mg/g)</translation>
    </message>
    <message>
        <source>NCO %</source>
        <translation>NCO含量(%)</translation>
    </message>
</context>
<context>
    <name>pu::store::ui::ComponentPicker</name>
    <message>
        <source>Product management</source>
        <translation>产品管理</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>品名</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Material/Product</source>
        <translation>原料/产品</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>原料</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>产品</translation>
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
<context>
    <name>SaveSteps</name>
    <message>
        <source>note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>is already exists. Do you want to replace it ?</source>
        <translation>已经存在,您要取代它吗?</translation>
    </message>
    <message>
        <source>Save Successfully !</source>
        <translation>储存成功</translation>
    </message>
</context>
</TS>
