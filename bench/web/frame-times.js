// Frame times of the page in headless Chromium with software WebGL 2 at 540 x 960: the title,
// a new game, then a minute of walking round the shop (a tap on the right-hand button every two
// seconds). Prints the median and 95th percentile of the time between displayed frames and of
// the program's own work per frame (input, game frames, drawing calls).
//
//   node bench/web/frame-times.js [SITE_DIR] [SECONDS]
//
// SITE_DIR defaults to build-web/site (the room); run scripts/build-web.sh first. It needs
// playwright-core from tests/web/node_modules (scripts/install-web-deps.sh).
'use strict';
const path = require('node:path');
const {spawn} = require('node:child_process');
const root = path.resolve(__dirname, '..', '..');
const {chromium} = require(path.join(root, 'tests', 'web', 'node_modules', 'playwright-core'));

const site = path.resolve(process.argv[2] || path.join(root, 'build-web', 'site'));
const seconds = Number(process.argv[3] || 60);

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

function quantile(values, q) {
  const v = [...values].sort((a, b) => a - b);
  return v[Math.min(v.length - 1, Math.floor(q * v.length))];
}

async function main() {
  const args = ['--use-angle=swiftshader', '--use-gl=angle', '--enable-unsafe-swiftshader',
                '--ignore-gpu-blocklist'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({executablePath: process.env.ESCAPE_CHROMIUM ||
                                         '/usr/bin/chromium', headless: true, args});
  const {server, url} = await serve(site);
  try {
    const page = await browser.newPage({viewport: {width: 540, height: 960}});
    await page.goto(url);
    const where = (p) => page.evaluate((q) => window.escapeWhere(q), p);
    let start = null;
    for (let i = 0; i < 300 && !start; ++i) {
      start = await where('UICanvas/TitleUI/TitleButtons/StartButton');
      if (!start) await page.waitForTimeout(50);
    }
    if (!start) throw new Error('the title never showed');
    await page.mouse.click(start.x, start.y);
    await page.waitForTimeout(1500);
    await page.evaluate(() => {
      window.Module.escapeFrameLog = [];
      window.escapeIntervals = [];
      let last = performance.now();
      const tick = (now) => {
        window.escapeIntervals.push(now - last);
        last = now;
        requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
    });
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      const right = await where('UICanvas/Game/GameButtonGroup/MoveButtons/RightButton');
      if (right) await page.mouse.click(right.x, right.y);
      await page.waitForTimeout(2000);
    }
    const {intervals, work, screen} = await page.evaluate(() => ({
      intervals: window.escapeIntervals.slice(1), work: window.Module.escapeFrameLog,
      screen: document.getElementById('canvas').dataset.screen}));
    const fmt = (v) => v.toFixed(2);
    console.log(`${intervals.length} frames over ${seconds} s at 540 x 960 (last screen ${screen})`);
    console.log(`between frames: median ${fmt(quantile(intervals, 0.5))} ms, ` +
                `95th percentile ${fmt(quantile(intervals, 0.95))} ms`);
    console.log(`program's work: median ${fmt(quantile(work, 0.5))} ms, ` +
                `95th percentile ${fmt(quantile(work, 0.95))} ms`);
  } finally {
    await browser.close();
    server.kill();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
