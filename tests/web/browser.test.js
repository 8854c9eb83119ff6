// The page in a real browser: Debian's Chromium, headless, with software WebGL 2, driven by
// playwright-core. It serves the fixture site (the program with the first slice's content) on
// 127.0.0.1, waits for the title, starts a game by touch, walks to the neighbouring screen with
// the mouse, reloads, continues the saved game from local storage, taps with a second finger
// down (ignored), and taps again after the page is resized. On the way it compares the title and
// the neighbouring screen with the reference pictures in tests/reference/web/ (at most 1% of the
// pixels off by more than 48 in a channel), and the save and the trace with what the headless
// player (in node, on a stand-in for local storage) writes and prints for the same taps on the
// same content. It logs how long after the page's load the title took its first tap.
//
//   node browser.test.js SITE_DIR
//
// Environment: ESCAPE_PLAYER is the headless player's .js file, ESCAPE_SOURCE the repository's
// root, ESCAPE_CONTENT the fixture content the site holds. With ESCAPE_UPDATE_REFERENCES=1 the
// pictures taken are written as the new references (and the run fails nothing on them).
//
// Exits 0 when it passed, 1 when it failed, and 77 (ctest's skip) only when Chromium cannot
// start here, saying why.
'use strict';
const {spawn, spawnSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {chromium} = require('playwright-core');

const site = path.resolve(process.argv[2] || '');
const browserPath = process.env.ESCAPE_CHROMIUM || '/usr/bin/chromium';
const kSkip = 77;
const root = process.env.ESCAPE_SOURCE || path.resolve(__dirname, '..', '..');
const player = process.env.ESCAPE_PLAYER;
const fixture = process.env.ESCAPE_CONTENT;
const references = path.join(root, 'tests', 'reference', 'web');
const updating = process.env.ESCAPE_UPDATE_REFERENCES === '1';
const kStart = 'UICanvas/TitleUI/TitleButtons/StartButton';
const kLoad = 'UICanvas/TitleUI/TitleButtons/LoadButton';
const kRight = 'UICanvas/Game/GameButtonGroup/MoveButtons/RightButton';
const kLeft = 'UICanvas/Game/GameButtonGroup/MoveButtons/LeftButton';

// The site on a port the system picks, by the server scripts/web.sh runs (which compresses);
// resolves with the server and the page's address, which keeps the game's trace.
function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(root, 'scripts', 'serve-web.py'), '0', folder],
                         {stdio: ['ignore', 'pipe', 'inherit']});
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const m = /127\.0\.0\.1:(\d+)/.exec(text);
      if (m) resolve({server, url: `http://127.0.0.1:${m[1]}/index.html?trace`});
    });
    server.on('exit', (code) => reject(new Error(`the web server stopped (${code})`)));
  });
}

async function launch() {
  const args = ['--use-angle=swiftshader', '--use-gl=angle', '--enable-unsafe-swiftshader',
                '--ignore-gpu-blocklist'];
  // Chromium's sandbox refuses to run as root; as anyone else it stays on.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({executablePath: browserPath, headless: true, args, timeout: 30000});
}

function check(condition, what) {
  if (!condition) throw new Error(what);
}

// Polls the page until `probe` gives something, or fails after `ms` saying what was awaited.
async function until(page, what, ms, probe) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await page.waitForTimeout(50);
  }
}

const where = (page, objectPath) => page.evaluate((p) => window.escapeWhere(p), objectPath);
const screen = (page) => page.evaluate(() => document.getElementById('canvas').dataset.screen);
const onScreen = (page, n, ms = 5000) =>
  until(page, `screen ${n}`, ms, async () => (await screen(page)) === String(n));
const shown = (page, objectPath, ms) => until(page, `${objectPath} shown`, ms, () => where(page, objectPath));

// Taps until the screen becomes `n`: a tap made while the view still moves (which takes longer
// in real time on a slow software renderer) is not taken, and is made again. A tap that goes
// anywhere else fails at once. Resolves with the time (Date.now()) of the tap that was taken.
async function tapTo(page, tap, n) {
  const from = await screen(page);
  for (let attempt = 0; attempt < 6; ++attempt) {
    const at = Date.now();
    await tap();
    try {
      await onScreen(page, n, 1500);
      return at;
    } catch (e) {
      const now = await screen(page);
      if (now !== from) throw new Error(`a tap went to screen ${now}, not ${n}`);
    }
  }
  throw new Error(`the taps never reached screen ${n} (it shows ${await screen(page)})`);
}

// What the page shows once its view has come to rest: the game's moves and fades last well
// under a second of game time.
async function picture(page) {
  await page.waitForTimeout(1500);
  return page.screenshot({type: 'png'});
}

async function play(page, url) {
  const result = {};
  const loaded = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById('canvas').dataset.state === 'playing',
                             null, {timeout: 30000, polling: 20});
  result.running = (Date.now() - loaded) / 1000;
  check(await page.evaluate(() => document.getElementById('loader').style.display === 'none'),
        'the loader is still shown while the game plays');

  // The loading scene, then the title: a new game by touch.
  const start = await shown(page, kStart, 15000);
  check(await where(page, kLoad) === null, 'a first start offers to continue');
  const firstTap = await tapTo(page, () => page.touchscreen.tap(start.x, start.y), 100);
  result.titleTappable = (firstTap - loaded) / 1000;

  // To the right with the mouse: a press and a release on the button.
  const right = await shown(page, kRight, 5000);
  await tapTo(page, () => page.mouse.click(right.x, right.y), 200);
  const saved = await page.evaluate(() => window.localStorage.getItem('escape'));
  check(saved && saved.length > 0, 'nothing was saved in local storage');
  result.save = JSON.parse(saved);
  result.neighbour = await picture(page);
  result.trace = await page.evaluate(() => window.escapeTrace());

  // A reload is a new launch on the same storage: the title offers to continue (which it does
  // only for a saved game), and the game goes on from the shop's front.
  await page.reload();
  const load = await shown(page, kLoad, 20000);
  check(await where(page, kStart) === null, 'after a reload the title offers a new game');
  result.title = await picture(page);
  await tapTo(page, () => page.touchscreen.tap(load.x, load.y), 100);
  const kept = await page.evaluate(() => window.localStorage.getItem('escape'));
  check(kept && kept.length > 0, 'the save is gone after the reload');

  // One finger is the pointer: a second one, pressed and lifted on the left arrow while the
  // first holds the right one, is ignored, and the first's tap goes through.
  const cdp = await page.context().newCDPSession(page);
  const [r, l] = [await shown(page, kRight, 5000), await shown(page, kLeft, 5000)];
  const first = {x: r.x, y: r.y, id: 1};
  const second = {x: l.x, y: l.y, id: 2};
  await tapTo(page, async () => {
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [first]});
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [first, second]});
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: [first]});
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  }, 200);

  // The canvas follows the page's size, and taps land where the buttons are drawn after it.
  await page.setViewportSize({width: 720, height: 720});
  await until(page, 'the canvas at 720 x 720', 5000, () => page.evaluate(() => {
    const c = document.getElementById('canvas');
    return c.width === 720 && c.height === 720;
  }));
  const left = await shown(page, kLeft, 5000);
  check(left.x < 360 && left.y < 720, `the left arrow is off the resized page (${left.x}, ${left.y})`);
  await tapTo(page, () => page.mouse.click(left.x, left.y), 100);
  return result;
}

// The part of two PNG pictures' pixels that differ by more than `tolerance` in any channel (1
// when their sizes differ), measured by the browser, which decodes them.
async function differing(page, expected, actual, tolerance) {
  return page.evaluate(async ([a, b, tol]) => {
    const decode = async (b64) => {
      const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${b64}`)).blob());
      const canvas = new OffscreenCanvas(image.width, image.height);
      const g = canvas.getContext('2d');
      g.drawImage(image, 0, 0);
      return g.getImageData(0, 0, image.width, image.height);
    };
    const [x, y] = [await decode(a), await decode(b)];
    if (x.width !== y.width || x.height !== y.height) return 1;
    let off = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      for (let c = 0; c < 4; ++c) {
        if (Math.abs(x.data[i + c] - y.data[i + c]) > tol) {
          ++off;
          break;
        }
      }
    }
    return off / (x.width * x.height);
  }, [expected.toString('base64'), actual.toString('base64'), tolerance]);
}

// Each picture against its reference; with ESCAPE_UPDATE_REFERENCES=1 written as the reference.
async function comparePictures(page, pictures) {
  for (const [name, png] of Object.entries(pictures)) {
    const file = path.join(references, `${name}.png`);
    if (updating) {
      fs.mkdirSync(references, {recursive: true});
      fs.writeFileSync(file, png);
      console.log(`wrote ${file}`);
      continue;
    }
    check(fs.existsSync(file), `no reference picture ${file} (ESCAPE_UPDATE_REFERENCES=1 makes it)`);
    const off = await differing(page, fs.readFileSync(file), png, 48);
    if (off > 0.01) {
      const kept = path.join(os.tmpdir(), `escape-web-${name}.png`);
      fs.writeFileSync(kept, png);
      throw new Error(`the ${name} differs from ${file} in ${(100 * off).toFixed(2)}% of its pixels ` +
                      `(the picture taken is ${kept})`);
    }
  }
}

// The headless player (in node, on the stand-in for local storage) makes the same taps on the
// same content: it gives its save and its trace.
function playHeadless() {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'escape-browser-'));
  const storage = path.join(scratch, 'storage.json');
  const script = `wait 4.5
tap ${kStart}
wait 2.5
tap ${kRight}
wait 2.5
expect screen 200
`;
  const run = spawnSync(
    process.execPath,
    ['--no-experimental-fetch', '--require', path.join(__dirname, 'local-storage-stand-in.js'),
     player, '--content', fixture, '--store', 'escape', '--screen', '540x960', '--lang', 'en-US',
     '--trace', '-'],
    {cwd: root, input: script, encoding: 'utf8', env: {...process.env, ESCAPE_STORAGE: storage}});
  check(run.status === 0, `the headless player failed:\n${run.stdout}\n${run.stderr}`);
  const {items} = JSON.parse(fs.readFileSync(storage, 'utf8'));
  fs.rmSync(scratch, {recursive: true, force: true, maxRetries: 2});
  check(items.escape, 'the headless player saved nothing under "escape"');
  return {save: JSON.parse(items.escape), trace: run.stdout.split('\n').filter((l) => l.includes('\t'))};
}

// The trace without its times: the browser's frames follow real time, so the same taps land on
// other frames than the script's, but the messages, their receivers, their arguments (and so the
// seeded random draws) and their order are the same.
const untimed = (lines) => lines.map((line) => line.slice(line.indexOf('\t') + 1));

function compareWithHeadless(browser) {
  const headless = playHeadless();
  const keys = (save) => Object.keys(save).sort();
  check(JSON.stringify(keys(browser.save)) === JSON.stringify(keys(headless.save)),
        `the browser saved the keys ${keys(browser.save).join(' ')}, the headless player ` +
        `${keys(headless.save).join(' ')}`);
  for (const key of keys(headless.save)) {
    const [b, h] = [JSON.stringify(browser.save[key]), JSON.stringify(headless.save[key])];
    check(b === h, `the browser saved ${key} as ${b}, the headless player as ${h}`);
  }
  const [b, h] = [untimed(browser.trace), untimed(headless.trace)];
  check(h.length > 0, 'the headless player printed no trace');
  const n = Math.min(b.length, h.length);
  for (let i = 0; i < n; ++i) {
    check(b[i] === h[i], `the traces part at line ${i + 1}: the browser's ${JSON.stringify(b[i])}, ` +
                         `the headless player's ${JSON.stringify(h[i])}`);
  }
  check(b.length === h.length,
        `the browser traced ${b.length} messages, the headless player ${h.length}`);
  console.log(`the save's ${keys(headless.save).length} keys and the trace's ${h.length} messages ` +
              'are the headless player\'s');
}

async function main() {
  let browser;
  try {
    browser = await launch();
  } catch (e) {
    console.log(`SKIP: Chromium cannot start here (${browserPath}): ${e.message.split('\n')[0]}`);
    return kSkip;
  }
  const {server, url} = await serve(site);
  const problems = [];
  try {
    const context = await browser.newContext({viewport: {width: 540, height: 960}, hasTouch: true,
                                              locale: 'en-US'});
    const page = await context.newPage();
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
    // How the server sent each of the program's and the content's files.
    const encodings = new Map();
    page.on('response', (r) => {
      const name = new URL(r.url()).pathname.split('/').pop();
      if (/\.(wasm|js|data)$/.test(name)) encodings.set(name, r.headers()['content-encoding'] || 'none');
    });
    const began = Date.now();
    const result = await play(page, url);
    check(problems.length === 0, problems.join('\n'));
    for (const name of ['escape.wasm', 'escape.js', 'content.data', 'content.js']) {
      check(encodings.get(name) === 'gzip', `${name} came ${encodings.get(name) || 'never'}, not gzip`);
    }
    console.log(`the game ran ${result.running.toFixed(2)} s after the page began to load, and ` +
                `the title took its first tap ${result.titleTappable.toFixed(2)} s after the load ` +
                '(the loading scene lasts 4 s)');
    await comparePictures(page, {title: result.title, neighbour: result.neighbour});
    compareWithHeadless(result);
    console.log(`passed in ${((Date.now() - began) / 1000).toFixed(1)} s`);
    return 0;
  } catch (e) {
    console.error(`FAILED: ${e.message}`);
    if (problems.length) console.error(problems.join('\n'));
    return 1;
  } finally {
    await browser.close();
    server.kill();
  }
}

main().then((code) => process.exit(code), (e) => {
  console.error(e);
  process.exit(1);
});
