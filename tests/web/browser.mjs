// The site in a real browser: Debian's headless Chromium (WebGL2 on
// SwiftShader) driven by puppeteer-core, from a server on 127.0.0.1.
//
//   node tests/web/browser.mjs [SITE_FOLDER] [SHOT_FOLDER]
//
// 1. A new player reaches the menu and plays the first level by touch:
//    Play, the first activity, Start, the level's Play, a walk on the
//    stick to the jump marker, the jump, and the jump gauge; the gauge is
//    checked by pixel regions of a screenshot (a drawn scene, not an
//    error page).
// 2. A reload keeps the progress the level stored.
// 3. A stored game that cannot be read is set aside, with a log line, and
//    the game starts afresh.
// Prints "N passed, N failed" and exits 1 on a failure.
import {spawn} from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import {fileURLToPath} from "node:url";

import puppeteer from "puppeteer-core";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const site = path.resolve(process.argv[2] || path.join(root, "build/web"));
const shots = path.resolve(process.argv[3] || path.join(root, "build/web-shots"));
const chromium = process.env.HB_CHROMIUM || "/usr/bin/chromium-headless-shell";
const WIDTH = 1280, HEIGHT = 720;
// Where the screens' buttons stand at 1280×720, from the top left.
const AT = {
  play: [640, 320],          // the main menu's Play
  firstActivity: [190, 370], // activity 1 on the activity panel
  start: [1100, 650],        // the roster's Start
  levelPlay: [760, 530],     // the objective panel's Play
  stick: [170, 620],         // the walking stick, below its knob
  jump: [1140, 580],         // the jump button, once the marker is reached
  gaugeTap: [640, 635],      // the gauge's TAP!
};

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [path.join(root, "scripts/web-serve.py"), site, "0"], {stdio: ["ignore", "pipe", "ignore"]});
    server.stdout.on("data", (chunk) => {
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(chunk.toString());
      if (m) resolve({server, base: `http://127.0.0.1:${m[1]}/`});
    });
    server.on("exit", (code) => reject(new Error(`the server stopped (${code})`)));
  });
}

let lastPage = null;  // for a screenshot when a check fails

// A page of the game whose event stream (?events=1) is collected.
async function open(browser, url) {
  const page = await browser.newPage();
  lastPage = page;
  await page.setViewport({width: WIDTH, height: HEIGHT, hasTouch: true, isMobile: false});
  const events = [];
  const problems = [];
  page.on("console", (m) => {
    const text = m.text();
    if (text.startsWith("{")) events.push(JSON.parse(text));
    else if (process.env.HB_DEBUG) console.log("console: " + text);
  });
  page.on("pageerror", (e) => problems.push(e.message));
  await page.goto(url, {waitUntil: "load"});
  return {page, events, problems};
}

async function until(what, test, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    if (await test()) return;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

const sawEvent = (events, pred) => events.some(pred);
const scene = (events, index) => sawEvent(events, (e) => e.event === "scene" && e.index === index);

// A screenshot of the page, or of one region of it, as RGBA bytes.
async function pixels(page, [x0, y0, x1, y1] = [0, 0, WIDTH, HEIGHT]) {
  const png = await page.screenshot({type: "png", clip: {x: x0, y: y0, width: x1 - x0, height: y1 - y0}});
  const rgba = await page.evaluate(async (data) => {
    const img = new Image();
    img.src = "data:image/png;base64," + data;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height);
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    return Array.from(g.getImageData(0, 0, img.width, img.height).data);
  }, Buffer.from(png).toString("base64"));
  return {png, x0, y0, width: x1 - x0, rgba};
}

// The share of a region's pixels that pass `test` (every 4th pixel each way).
function share(shot, [x0, y0, x1, y1], test) {
  let hits = 0, all = 0;
  for (let y = y0; y < y1; y += 4) {
    for (let x = x0; x < x1; x += 4) {
      const i = ((y - shot.y0) * shot.width + (x - shot.x0)) * 4;
      all++;
      if (test({r: shot.rgba[i], g: shot.rgba[i + 1], b: shot.rgba[i + 2]})) hits++;
    }
  }
  return hits / all;
}

// Whether a region of the page now shows mostly `test`'s colour.
async function shows(page, region, test, least) {
  return share(await pixels(page, region), region, test) > least;
}

const grass = ({r, g, b}) => g > 150 && g > r + 40 && g > b + 40;
const sky = ({r, g, b}) => b > 180 && b > r + 30;
const darkPanel = ({r, g, b}) => r < 90 && g < 90 && b < 120;
const green = ({r, g, b}) => g > 150 && r < 120 && b < 140;
const white = ({r, g, b}) => r > 220 && g > 220 && b > 220;
const pink = ({r, g, b}) => r > 200 && g < 170 && b > 120;

async function tap(page, [x, y]) {
  await page.touchscreen.tap(x, y);
  await sleep(400);
}

async function firstLevel(browser, base) {
  const {page, events, problems} = await open(browser, `${base}index.html?events=1&seed=1`);
  await until("the menu", () => scene(events, 1));
  await sleep(800);
  await tap(page, AT.play);
  await sleep(800);
  await tap(page, AT.firstActivity);
  await sleep(800);
  await tap(page, AT.start);
  await until("the level", () => scene(events, 2));
  await until("the level's Play", () => shows(page, [700, 500, 820, 560], green, 0.8), 30000);
  await tap(page, AT.levelPlay);
  await sleep(1500);
  // Walk forward on the stick until the jump marker shows its button.
  await until("the walking stick", () => shows(page, [150, 530, 190, 570], white, 0.8), 30000);
  // Walk forward in short pushes of the stick (pressed below its knob and
  // pushed up), as a player nears a mark, until the jump button shows.
  await until("the jump marker", async () => {
    await page.touchscreen.touchStart(...AT.stick);
    for (let step = 1; step <= 4; step++) {
      await page.touchscreen.touchMove(AT.stick[0], AT.stick[1] - 35 * step);
      await sleep(40);
    }
    await sleep(150);
    await page.touchscreen.touchEnd();
    await sleep(150);
    return shows(page, [1100, 540, 1180, 620], pink, 0.7);
  }, 60000);
  await sleep(500);
  await tap(page, AT.jump);
  await until("the gauge", () => shows(page, [560, 610, 720, 660], green, 0.8), 15000);
  await sleep(1000);
  const shot = await pixels(page);
  fs.writeFileSync(path.join(shots, "level-gauge.png"), shot.png);
  const regions = {
    sky: share(shot, [0, 0, WIDTH, 60], sky) > 0.3 || share(shot, [400, 150, 900, 200], sky) > 0.5,
    grass: share(shot, [0, 600, 400, 720], grass) > 0.8,
    gaugePanel: share(shot, [490, 440, 560, 560], darkPanel) > 0.5,
    tapButton: share(shot, [560, 610, 720, 660], green) > 0.8,
  };
  for (const [name, ok] of Object.entries(regions)) if (!ok) throw new Error(`the gauge screenshot lacks its ${name}`);
  // Tap the gauge: the jump is taken and stored.
  await tap(page, AT.gaugeTap);
  await sleep(1500);
  const stored = await page.evaluate(() => Module.FS.readFile("/save/prefs.json", {encoding: "utf8"}));
  if (JSON.parse(stored).CurrentTut === undefined) throw new Error("the level stored no progress: " + stored);
  if (problems.length) throw new Error("the page reported errors: " + problems.join("; "));
  return page;
}

async function progressKept(page, events) {
  const before = JSON.parse(await page.evaluate(() => Module.FS.readFile("/save/prefs.json", {encoding: "utf8"})));
  // The page writes the store to the browser's storage as it is hidden or closed.
  await page.reload({waitUntil: "load"});
  await until("the start scene after the reload", () => page.evaluate(() => typeof Module !== "undefined" && Module.calledRun === true));
  await sleep(1000);
  const after = JSON.parse(await page.evaluate(() => Module.FS.readFile("/save/prefs.json", {encoding: "utf8"})));
  for (const key of ["CurrentTut", "GEMS_KEY", "FIRSTTIME"]) {
    if (JSON.stringify(after[key]) !== JSON.stringify(before[key]))
      throw new Error(`${key} was ${JSON.stringify(before[key])} before the reload, ${JSON.stringify(after[key])} after`);
  }
}

async function unreadableStoreSetAside(browser, base) {
  // Another origin's storage: 127.0.0.1 and localhost keep separate ones.
  const url = base.replace("127.0.0.1", "localhost") + "index.html?events=1";
  let {page} = await open(browser, url);
  await until("the module", () => page.evaluate(() => typeof Module !== "undefined" && Module.calledRun === true));
  await page.evaluate(() => new Promise((resolve, reject) => {
    Module.FS.writeFile("/save/prefs.json", "{\"GEMS_KEY\": {\"int\": 12");  // cut off mid-write
    Module.FS.syncfs(false, (e) => (e ? reject(e) : resolve()));
  }));
  await page.close();
  const fresh = await open(browser, url);
  await until("the menu", () => scene(fresh.events, 1));
  const files = await fresh.page.evaluate(() => Module.FS.readdir("/save"));
  if (!files.some((f) => f.startsWith("prefs.json.corrupt")))
    throw new Error("the unreadable store was not set aside: " + files.join(", "));
  if (!sawEvent(fresh.events, (e) => e.event === "log" && /prefs\.json/.test(e.text || "")))
    throw new Error("no log line tells of the store set aside");
  await fresh.page.close();
}

async function main() {
  fs.mkdirSync(shots, {recursive: true});
  const {server, base} = await serve();
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: "shell",
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", `--window-size=${WIDTH},${HEIGHT}`],
  });
  const results = [];
  const check = async (name, run) => {
    try {
      await run();
      results.push([name, null]);
    } catch (e) {
      results.push([name, e.message]);
      const file = path.join(shots, `failed-${results.length}.png`);
      if (lastPage) await lastPage.screenshot({path: file}).catch(() => {});
    }
  };
  let page = null;
  await check("first level by touch, to the gauge", async () => { page = await firstLevel(browser, base); });
  await check("progress kept across a reload", async () => {
    if (!page) throw new Error("no level was played");
    await progressKept(page);
  });
  await check("an unreadable store is set aside", () => unreadableStoreSetAside(browser, base));
  await browser.close();
  server.kill();
  let failed = 0;
  for (const [name, error] of results) {
    console.log(`${error ? "FAIL" : "ok  "} ${name}${error ? ": " + error : ""}`);
    if (error) failed++;
  }
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
