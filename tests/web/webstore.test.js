// The web build's save in the browser's local storage, played through the headless player in
// node on a stand-in for the storage (local-storage-stand-in.js).
// Environment: ESCAPE_PLAYER is the player's .js file, ESCAPE_SOURCE the repository's root.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const player = process.env.ESCAPE_PLAYER;
const root = process.env.ESCAPE_SOURCE;
const standIn = path.join(__dirname, 'local-storage-stand-in.js');

// A new game on the items fixture, the leaf picked up: the game flushes at the start and at the
// pickup.
const startAndPickUp = `wait 4
tap UICanvas/TitleUI/TitleButtons/StartButton
wait 2.1
tap //GetLeaf
tap //CloseButton
wait 0.3
expect store SaveGameOn 1
expect store Item2 2
print store
`;

function scratch() {
  return path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'escape-webstore-')), 'storage.json');
}

function play(script, storage, refuse = '') {
  const run = spawnSync(
    process.execPath,
    ['--no-experimental-fetch', '--require', standIn, player,
     '--content', 'tests/fixtures/items', '--store', 'save', '-'],
    {
      cwd: root,
      input: script,
      encoding: 'utf8',
      env: { ...process.env, ESCAPE_STORAGE: storage, ESCAPE_STORAGE_REFUSE: refuse },
    });
  assert.strictEqual(run.status, 0, `the player failed:\n${run.stdout}\n${run.stderr}`);
  return run;
}

function stored(storage) {
  return JSON.parse(fs.readFileSync(storage, 'utf8'));
}

function count(text, part) {
  return text.split(part).length - 1;
}

test('each flush writes the whole save as one value, and a reload plays on from it', () => {
  const storage = scratch();
  const first = play(startAndPickUp, storage);
  const { items, writes } = stored(storage);
  assert.deepStrictEqual(Object.keys(items), ['save']);
  assert.ok(writes.length >= 2, `flushes written: ${writes.length}`);
  assert.ok(writes.every((key) => key === 'save'));

  // The keys and types of the desktop save: an int, a string of digits.
  const save = JSON.parse(items.save);
  assert.deepStrictEqual(save.SaveGameOn, { type: 1, ival: 1 });
  assert.deepStrictEqual(save.Item2, { type: 1, ival: 2 });
  assert.strictEqual(save.ItemInfo.type, 3);
  assert.match(save.ItemInfo.sval, /^[01]{40}$/);

  // A second run on the same storage is the page loaded again: the title offers to continue,
  // and the store holds exactly what the first run left.
  const second = play(`wait 4
expect shown UICanvas/TitleUI/TitleButtons/LoadButton
print store
tap UICanvas/TitleUI/TitleButtons/LoadButton
wait 1
expect screen 100
expect slot 1 2
`, storage);
  const printed = (run) => run.stdout.split('\n').filter((line) => / = /.test(line));
  assert.ok(printed(first).length > 0, first.stdout);
  assert.deepStrictEqual(printed(second), printed(first));
});

test('a storage that refuses writes: the game plays on and says once that progress is not saved', () => {
  const storage = scratch();
  const run = play(startAndPickUp, storage, 'writes');
  assert.strictEqual(count(run.stderr, 'progress could not be saved'), 1, run.stderr);
  assert.match(run.stderr, /quota has been exceeded/);
  assert.deepStrictEqual(stored(storage), { items: {}, writes: [] });
});

test('a storage switched off: the game plays from the start in memory and says so', () => {
  const storage = scratch();
  const run = play(startAndPickUp, storage, 'all');
  assert.strictEqual(count(run.stderr, 'progress will not be kept'), 1, run.stderr);
  assert.match(run.stderr, /Access is denied/);
  assert.deepStrictEqual(stored(storage), { items: {}, writes: [] });
});
