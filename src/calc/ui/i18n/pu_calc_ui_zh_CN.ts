<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>pu::calc::ui::SolidContentScreen</name>
    <message>
        <source>Description:</source>
        <translation>原料品名</translation>
    </message>
    <message>
        <source>Solid Content(RESC%):</source>
        <translation>固成份(RESC%)为</translation>
    </message>
    <message>
        <source>in which case the figures below, or</source>
        <translation>情况下之以下数据或</translation>
    </message>
    <message>
        <source>ALT%</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Input mistake ! Please try again.</source>
        <translation>数据输入错误,请重新确认</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>载入配方</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除数据</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>存档</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報表</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Input mistake ! The figures at some solid content would be too large.</source>
        <translation>输入值换算后的数据过大,请重新确认</translation>
    </message>
    <message>
        <source>Are you sure ?</source>
        <translation>确定要删除此笔资料吗?</translation>
    </message>
    <message>
        <source>Please input Description!</source>
        <translation>请输入原料品名</translation>
    </message>
</context>
<context>
    <name>pu::calc::ui::EntryRowLayout</name>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
</context>
<context>
    <name>pu::calc::ui::MixturePanel</name>
    <message>
        <source>Description:</source>
        <translation>原料品名</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>产品品名</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>载入配方</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除数据</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>存档</translation>
    </message>
    <message>
        <source>Input mistake ! The figures of the mixture would be too large.</source>
        <translation>输入值换算后的数据过大,请重新确认</translation>
    </message>
    <message>
        <source>Input mistake ! Please try again</source>
        <translation>数据输入错误,请重新确认</translation>
    </message>
    <message>
        <source>This product name already exists,Unable to deposit</source>
        <translation>此产品名称已存在,无法存入</translation>
    </message>
    <message>
        <source>The saved calculation is no longer in its table.</source>
        <translation>此存档已不在资料表中</translation>
    </message>
    <message>
        <source>note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Are you sure ?</source>
        <translation>确定要删除此笔资料吗?</translation>
    </message>
    <message>
        <source>Do you want to replace Solid Content(%1%)</source>
        <translation>是否要以 (固成份为%1%)</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1取代?</translation>
    </message>
    <message>
        <source>Please input Product name!</source>
        <translation>请输入产品品名</translation>
    </message>
</context>
<context>
    <name>pu::calc::ui::MixtureScreen</name>
    <message>
        <source>Please input Product name!</source>
        <translation>请输入产品品名</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報表</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>pu::calc::ui::CalculatorGrid</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Ctrl+C copies the selected rows for a spreadsheet; Ctrl+A then Ctrl+C copies the whole grid.</source>
        <translation>Ctrl+C 复制所选的行,可贴入电子表格;先按 Ctrl+A 再按 Ctrl+C 复制整个表格。</translation>
    </message>
</context>
<context>
    <name>pu::calc::ui::TotalsRow</name>
    <message>
        <source>Total Mixing:</source>
        <translation>混合</translation>
    </message>
</context>
<context>
    <name>pu::calc::ui::AddDesc</name>
    <message>
        <source>Input Description</source>
        <translation>请输入原料品名</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>原料品名</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>The description already exists</source>
        <translation>原料品名:%1 已经存在</translation>
    </message>
    <message>
        <source>Input mistake ! Must be greater than 0</source>
        <translation>数量输入值必须大于0</translation>
    </message>
</context>
<context>
    <name>pu::calc::ui::AddPer</name>
    <message>
        <source>Input %</source>
        <translation>請輸入固成份</translation>
    </message>
    <message>
        <source>Solid content(RESC%):</source>
        <translation>固成份(RESC%)</translation>
    </message>
    <message>
        <source>Input mistake ! Only valid from 0%-100%</source>
        <translation>固成份输入值必须在0%~100%之间</translation>
    </message>
    <message>
        <source>The value already exists</source>
        <translation>输入值已重覆,请再试一次</translation>
    </message>
</context>
<context>
    <name>pu::calc::ui::EntryDialog</name>
    <message>
        <source>Enter</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
</context>
</TS>
