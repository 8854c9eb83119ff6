// A stand-in for the browser's local storage, put in place before the player's module runs
// (node --require this file). It behaves as a browser's does: getItem gives null for a missing
// key, setItem keeps the value as a string.
//
// ESCAPE_STORAGE names a JSON file {"items": {KEY: VALUE}, "writes": [KEY, ...]}: read at start
// when it exists, written back at exit, so that one run after another is the page loaded again.
// "writes" lists every setItem that succeeded, in order.
// ESCAPE_STORAGE_REFUSE=writes makes every setItem throw, as a full quota does; =all makes any
// touch of localStorage throw, as when the player has switched storage off.
'use strict';
const fs = require('fs');

const file = process.env.ESCAPE_STORAGE;
const refuse = process.env.ESCAPE_STORAGE_REFUSE || '';
const state = file && fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, 'utf8')) : {};
const items = new Map(Object.entries(state.items || {}));
const writes = state.writes || [];

function domError(name, message) {
  const error = new Error(message);
  error.name = name;
  return error;
}

const storage = {
  getItem(key) {
    key = String(key);
    return items.has(key) ? items.get(key) : null;
  },
  setItem(key, value) {
    if (refuse === 'writes') {
      throw domError('QuotaExceededError', "Failed to execute 'setItem' on 'Storage': the quota has been exceeded.");
    }
    items.set(String(key), String(value));
    writes.push(String(key));
  },
  removeItem(key) {
    items.delete(String(key));
  },
  get length() {
    return items.size;
  },
};

Object.defineProperty(globalThis, 'localStorage', {
  configurable: true,
  get() {
    if (refuse === 'all') throw domError('SecurityError', 'Access is denied for this document.');
    return storage;
  },
});

if (file) {
  process.on('exit', () => {
    fs.writeFileSync(file, JSON.stringify({ items: Object.fromEntries(items), writes }, null, 1));
  });
}
