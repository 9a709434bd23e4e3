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
// 4. Swipe shooting: five quick swipes, one at each target, hit all five
//    and win, however slowly SwiftShader draws the frames.
// Prints "N passed, N failed" and exits 1 on a failure.
import fs from "node:fs";
import path from "node:path";

import {darkPanel, grass, green, HEIGHT, launch, openWithStore, pink, pixels, root, serve, share, shows, sky, sleep,
        swipe, until, white, WIDTH} from "./support.mjs";

const site = path.resolve(process.argv[2] || path.join(root, "build/web"));
const shots = path.resolve(process.argv[3] || path.join(root, "build/web-shots"));
// Where the screens' buttons stand at 1280×720, from the top left. A
// button is told by its colour in a band under its caption: above it the
// gloss is lighter.
const AT = {
  play: [640, 320],          // the main menu's Play
  firstActivity: [190, 370], // activity 1 on the activity panel
  start: [1100, 650],        // the roster's Start
  levelPlay: [760, 530],     // the objective panel's Play
  stick: [170, 620],         // the walking stick, below its knob
  jump: [1140, 580],         // the jump button, once the marker is reached
  gaugeTap: [640, 635],      // the gauge's TAP!
  ballSpot: [610, 455, 640, 480], // the lit side of swipe shooting's ball on its spot
  kickFrom: [625, 560],      // below that ball
};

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

const sawEvent = (events, pred) => events.some(pred);
const scene = (events, index) => sawEvent(events, (e) => e.event === "scene" && e.index === index);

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
  await until("the level's Play", () => shows(page, [700, 548, 820, 562], green, 0.8), 60000);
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
    return shows(page, [1100, 540, 1180, 620], pink, 0.35);
  }, 60000);
  await sleep(500);
  await tap(page, AT.jump);
  await until("the gauge", () => shows(page, [560, 645, 720, 658], green, 0.8), 15000);
  await sleep(1000);
  const shot = await pixels(page);
  fs.writeFileSync(path.join(shots, "level-gauge.png"), shot.png);
  const regions = {
    sky: share(shot, [0, 0, WIDTH, 60], sky) > 0.3 || share(shot, [400, 150, 900, 200], sky) > 0.5,
    grass: share(shot, [0, 600, 400, 720], grass) > 0.8,
    gaugePanel: share(shot, [490, 440, 560, 560], darkPanel) > 0.5,
    tapButton: share(shot, [560, 645, 720, 658], green) > 0.8,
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

async function swipeShooting(browser, base) {
  const store = {EPISODE: 0, CurrentActivity: 10, ACTLOCKS0: 10, CurrentTut: 5};
  const {context, page, events} = await openWithStore(browser, base, store, "events=1&scene=2");
  lastPage = page;
  await until("the level's Play", () => shows(page, [700, 548, 820, 562], green, 0.8), 60000);
  await tap(page, AT.levelPlay);
  await sleep(2500);
  // From below the ball to where each target stands, a quarter second
  // each; the inner left one first, as a ball at the outer one can take
  // the inner one on its way.
  const ends = [[563, 265], [481, 284], [647, 245], [732, 265], [817, 285]];
  for (const [i, end] of ends.entries()) {
    const before = events.length;
    await swipe(page, AT.kickFrom, end, 250);
    const hit = () => events.slice(before).some((e) => e.event === "clip" && e.name === "hit");
    await until(`a hit by swipe ${i + 1}`, hit, 8000);
    // The next swipe once the ball is back on its spot, white in view.
    if (i + 1 < ends.length) await until("the ball back", () => shows(page, AT.ballSpot, white, 0.6), 10000);
  }
  const won = (e) => e.event === "analytics" && e.name === "LEVELS" && e.params.WIN === "11";
  await until("the level won", () => events.some(won), 10000);
  await context.close();
}

async function main() {
  fs.mkdirSync(shots, {recursive: true});
  const {server, base} = await serve(site);
  const browser = await launch();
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
  await check("swipe shooting: five quick swipes hit five targets", () => swipeShooting(browser, base));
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
