// The page in a real browser: Debian's Chromium, headless, with software WebGL 2, driven by
// playwright-core. It serves the fixture site (the program with the first slice's content) on
// 127.0.0.1, waits for the title, starts a game by touch, walks to the neighbouring screen with
// the mouse, reloads, continues the saved game from local storage, taps with a second finger
// down (ignored), and taps again after the page is resized.
//
//   node browser.test.js SITE_DIR
//
// Exits 0 when it passed, 1 when it failed, and 77 (ctest's skip) only when Chromium cannot
// start here, saying why.
'use strict';
const {spawn} = require('node:child_process');
const path = require('node:path');
const {chromium} = require('playwright-core');

const site = path.resolve(process.argv[2] || '');
const browserPath = process.env.ESCAPE_CHROMIUM || '/usr/bin/chromium';
const kSkip = 77;
const kStart = 'UICanvas/TitleUI/TitleButtons/StartButton';
const kLoad = 'UICanvas/TitleUI/TitleButtons/LoadButton';
const kRight = 'UICanvas/Game/GameButtonGroup/MoveButtons/RightButton';
const kLeft = 'UICanvas/Game/GameButtonGroup/MoveButtons/LeftButton';

// The site on a port the system picks; resolves with the server and its address.
function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
                                     '--directory', folder], {stdio: ['ignore', 'pipe', 'pipe']});
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const m = /port (\d+)/.exec(text);
      if (m) resolve({server, url: `http://127.0.0.1:${m[1]}/index.html`});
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
// anywhere else fails at once.
async function tapTo(page, tap, n) {
  const from = await screen(page);
  for (let attempt = 0; attempt < 6; ++attempt) {
    await tap();
    try {
      return await onScreen(page, n, 1500);
    } catch (e) {
      const now = await screen(page);
      if (now !== from) throw new Error(`a tap went to screen ${now}, not ${n}`);
    }
  }
  throw new Error(`the taps never reached screen ${n} (it shows ${await screen(page)})`);
}

async function play(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById('canvas').dataset.state === 'playing',
                             null, {timeout: 30000});
  check(await page.evaluate(() => document.getElementById('loader').style.display === 'none'),
        'the loader is still shown while the game plays');

  // The loading scene, then the title: a new game by touch.
  const start = await shown(page, kStart, 15000);
  check(await where(page, kLoad) === null, 'a first start offers to continue');
  await tapTo(page, () => page.touchscreen.tap(start.x, start.y), 100);

  // To the right with the mouse: a press and a release on the button.
  const right = await shown(page, kRight, 5000);
  await tapTo(page, () => page.mouse.click(right.x, right.y), 200);
  const saved = await page.evaluate(() => window.localStorage.getItem('escape'));
  check(saved && saved.length > 0, 'nothing was saved in local storage');

  // A reload is a new launch on the same storage: the title offers to continue (which it does
  // only for a saved game), and the game goes on from the shop's front.
  await page.reload();
  const load = await shown(page, kLoad, 20000);
  check(await where(page, kStart) === null, 'after a reload the title offers a new game');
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
    const began = Date.now();
    await play(page, url);
    check(problems.length === 0, problems.join('\n'));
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
