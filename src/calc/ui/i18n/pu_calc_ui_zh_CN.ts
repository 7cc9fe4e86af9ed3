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
    <message>
        <source>%1 at %2</source>
        <translation>%2 处的%1</translation>
    </message>
    <message>
        <source>ALT% %1</source>
        <translation>新增 %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>删除 %1</translation>
    </message>
    <message>
        <source>INF at %1</source>
        <translation>%1 处的INF</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>载入 %1</translation>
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
    <message>
        <source>Scale</source>
        <translation>按比例</translation>
    </message>
    <message>
        <source>quantity of %1</source>
        <translation>%1 的数量</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 的%1</translation>
    </message>
    <message>
        <source>ADD %1</source>
        <translation>新增 %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>删除 %1</translation>
    </message>
    <message>
        <source>INF of %1</source>
        <translation>%1 的INF</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>查询 %1</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>载入 %1</translation>
    </message>
    <message>
        <source>the suggested thinner</source>
        <translation>建议的稀释剂</translation>
    </message>
    <message>
        <source>Scale to %1</source>
        <translation>按比例至 %1</translation>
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
<context>
    <name>pu::calc::ui::UndoHistory</name>
    <message>
        <source>Undo %1</source>
        <translation>撤销 %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做 %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
</context>
<context>
    <name>pu::calc::ui::ScaleDialog</name>
    <message>
        <source>Scale</source>
        <translation>按比例</translation>
    </message>
    <message>
        <source>Total quantity of the batch:</source>
        <translation>批量总数量</translation>
    </message>
    <message>
        <source>Input mistake ! The total quantity must be greater than 0.</source>
        <translation>数据输入错误,总数量必须大于0</translation>
    </message>
    <message>
        <source>The blend cannot be scaled to %1: a quantity would not fit its column.</source>
        <translation>无法按比例调整至 %1:有数量将超出其栏位</translation>
    </message>
    <message>
        <source>The blend has no quantity to scale.</source>
        <translation>配方中没有可按比例调整的数量</translation>
    </message>
</context>
<context>
    <name>pu::calc::ui::EntryBoxGroup</name>
    <message>
        <source>INF: the material has no OH or NCO groups, so its equivalent weight is infinite.</source>
        <translation>INF:该原料不含OH或NCO基团,其当量为无穷大。</translation>
    </message>
    <message>
        <source>OH(EW), the OH equivalent weight: the grams of resin that carry one equivalent of hydroxyl groups, 56100 / OH value.</source>
        <translation>OH(EW),OH当量:含一当量羟基的树脂克数,56100 / OH值。</translation>
    </message>
    <message>
        <source>NCO(EW), the NCO equivalent weight: the grams of curing agent that carry one equivalent of isocyanate groups, 4200 / NCO %.</source>
        <translation>NCO(EW),NCO当量:含一当量异氰酸酯基的固化剂克数,4200 / NCO %。</translation>
    </message>
</context>
</TS>
