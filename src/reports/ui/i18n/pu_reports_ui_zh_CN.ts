<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ReportPreview</name>
    <message>
        <source>Save as PDF...</source>
        <translation>另存为PDF...</translation>
    </message>
    <message>
        <source>Save the report as a PDF file (%1)</source>
        <translation>将报表存为PDF文件（%1）</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF文件 (*.pdf)</translation>
    </message>
    <message>
        <source>The report was saved to %1.</source>
        <translation>报表已存至 %1。</translation>
    </message>
    <message>
        <source>The file %1 cannot be created.</source>
        <translation>无法建立文件 %1。</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>报表无法写入 %1。</translation>
    </message>
</context>
</TS>
