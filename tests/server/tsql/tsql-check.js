// Parses T-SQL scripts with ANTLR's T-SQL grammar, batch by batch as sqlcmd sends them: a
// script is cut at each line that holds GO alone (optionally with a count or a comment).
//   node tsql-check.js FILE...
// Prints FILE:LINE:COLUMN: message for each syntax error, with the line and column in the
// file, and exits with 1 when there is any. It checks syntax only, not names or types.
'use strict';
const fs = require('fs');
const { antlr4tsSQL, SQLDialect } = require('antlr4ts-sql');

const goLine = /^\s*GO(\s+\d+)?\s*(--.*)?$/i;

// The batches of a script, each with the line of the file it starts on (from 1).
function batches(text) {
  const result = [];
  let lines = [];
  let start = 1;
  text.split(/\r?\n/).forEach((line, index) => {
    if (goLine.test(line)) {
      result.push({ start, text: lines.join('\n') });
      lines = [];
      start = index + 2;
    } else {
      lines.push(line);
    }
  });
  result.push({ start, text: lines.join('\n') });
  return result.filter((batch) => batch.text.trim() !== '');
}

function errorsOf(batch) {
  const errors = [];
  const listener = {
    syntaxError(recognizer, offending, line, column, message) {
      errors.push({ line: batch.start + line - 1, column: column + 1, message });
    },
  };
  const sql = new antlr4tsSQL(SQLDialect.TSQL);
  const tokens = sql.getTokens(batch.text, [listener]);
  const parser = sql.getParser(tokens, [listener]);
  sql.getParseTree(parser);
  return errors;
}

let failed = 0;
let parsed = 0;
for (const file of process.argv.slice(2)) {
  for (const batch of batches(fs.readFileSync(file, 'utf8'))) {
    ++parsed;
    for (const error of errorsOf(batch)) {
      ++failed;
      console.log(`${file}:${error.line}:${error.column}: ${error.message}`);
    }
  }
}
console.log(`${parsed} batches parsed, ${failed} syntax errors`);
process.exit(failed === 0 && parsed > 0 ? 0 : 1);
