// The web page in headless Chromium against the headless front end, for the same keys:
// every snapshot pixel for pixel, every dump byte for byte; then keys pressed live on the
// canvas (a save, a print in a new tab, the way out); drive C: after a reload. Then the
// offline page from a file:// address: the session, its save, and the drive after a reload;
// and where the browser refuses it storage, C: for the session with a word on the page.
//
// usage: node page-test.mjs --web-dir=DIR --travesi=BIN --reference=BIN --pic2png=BIN
//                           [--chromium=BIN] [--chromedriver=BIN] [--keep]
// Exit code 0 when everything matches; what differed goes to stderr.

import { spawn, spawnSync } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import http from "node:http";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";

const TO_MENU = "x<Enter><Enter>s ";
const DRAWING = "2<Enter><Enter><Enter>s";

// Credits, coefficient entry with its cursor, the report and the matrix, the menu, the
// start-up hyperbola in VGA with its axes, the graphics options and the resolution chooser,
// then CGA C1 (the VGA start mode cannot be saved) and a drawing saved as IPERBOLE.
const SESSION =
    "<dump:credits>x<dump:coefficients><Enter><Enter><dump:confirm>s<dump:report>m<dump:matrix> " +
    "<dump:menu>" + DRAWING + "<dump:hyperbola>4<dump:axes>1<dump:back>4<dump:graphics>1" +
    "<dump:modes>0<dump:cgamenu>" + DRAWING + "<dump:cga>2<Enter>iperbole<Enter>" +
    "<dump:names><Enter><dump:saved>";
const SAVED_PICTURE = "IPERBOLEc.11";
// WebDriver's codes of keys that type no character.
const KEY = { BACKSPACE: "\uE003", ENTER: "\uE007", SHIFT: "\uE008", F2: "\uE032" };
// Typed live once the session waits: a second save through F2, with capitals, a correction
// and the Enter key; then the same in the headless front end's key script.
const LIVE_SAVE = `${KEY.F2}${KEY.ENTER}Para${KEY.BACKSPACE}abola${KEY.ENTER}${KEY.ENTER}`;
const LIVE_SAVE_SCRIPT = "<F2><Enter>Para<Bksp>abola<Enter><Enter>";
// The start-up hyperbola in VGA, shown at twice its size on the visible canvas.
const CRISP = TO_MENU + DRAWING + "<dump:drawing>";
const CRISP_REPEAT = 2;
// Another adapter through the page parameter: the Hercules monochrome screen.
const HERCULES = "<dump:credits>" + TO_MENU + DRAWING + "<dump:drawing>";
// The full edition through the page parameter: its credits, its elements screen, the
// drawing with its foci.
const FULL_EDITION = "<dump:credits>x" + "<Enter>".repeat(6) + "s<dump:prompt>e<dump:elements>x" +
    DRAWING + "6<dump:foci>";

// The working of the hand example in exact numbers: the exact arithmetic in the browser's build.
const STEPS = "x5<Enter>4<Enter>8<Enter>-32<Enter>-56<Enter>80<Enter>sx7" +
    "<dump:steps1>x<dump:steps2>x<dump:steps3>x<dump:steps4>x<dump:steps5>x<dump:steps6>";

const LOAD_TIMEOUT_MS = 60000;
// The page as one file, for opening from the disk.
const OFFLINE_PAGE = "travesi-offline.html";

const UNTYPED = "/wasm-untyped/";
const MIME_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ico": "image/x-icon",
    ".txt": "text/plain; charset=utf-8",
};

const failures = [];
function fail(message) {
    failures.push(message);
    console.error("FAIL " + message);
}

function parseArgs(argv) {
    const args = { chromium: "/usr/bin/chromium", chromedriver: "/usr/bin/chromedriver" };
    const known = ["webDir", "travesi", "reference", "pic2png", "chromium", "chromedriver", "keep"];
    for (const arg of argv) {
        const match = /^--([a-z0-9-]+)(?:=(.*))?$/.exec(arg);
        const name = match?.[1].replace(/-([a-z])/g, (_, c) => c.toUpperCase());
        if (!known.includes(name)) {
            throw new Error("unknown argument: " + arg);
        }
        args[name] = match[2] ?? true;
    }
    for (const needed of ["webDir", "travesi", "reference", "pic2png"]) {
        if (!args[needed]) {
            throw new Error("usage: node page-test.mjs --web-dir=DIR --travesi=BIN " +
                            "--reference=BIN --pic2png=BIN");
        }
    }
    return args;
}

function dumpNames(script) {
    return [...script.matchAll(/<dump:([^>]+)>/gi)].map((m) => m[1]);
}

// ---- the native runs ----

function runNative(what, binary, args, expectedCodes) {
    const run = spawnSync(binary, args, { encoding: "utf8" });
    if (run.error || !expectedCodes.includes(run.status)) {
        throw new Error(`${what} ended with ${run.error ?? run.status}: ${run.stderr}`);
    }
}

// The headless front end's dumps and the reference pictures of one script.
function nativeRuns(options, script, adapter, folder, extraArgs = []) {
    const headless = path.join(folder, "headless");
    const reference = path.join(folder, "reference");
    for (const dir of [headless, reference]) {
        fs.mkdirSync(dir, { recursive: true });
    }
    const drive = path.join(folder, "C");
    fs.mkdirSync(drive);
    // Exit code 3: the script is used up while the program waits, as the page ends up.
    runNative("travesi", options.travesi,
        ["--frontend=headless", `--adapter=${adapter}`, `--keys=${script}`,
         `--dump-dir=${headless}`, `--drive=C:${drive}`, ...extraArgs], [3]);
    runNative("web_screen_reference", options.reference,
        [`--adapter=${adapter}`, `--keys=${script}`, `--dump-dir=${reference}`, ...extraArgs], [0]);
    return { headless, reference, drive };
}

// ---- PNG ----

function paeth(a, b, c) {
    const p = a + b - c;
    const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Any non-interlaced PNG of 8 bits a sample (or a palette of 1, 2, 4 or 8 bits) as RGBA.
function decodePng(bytes) {
    if (bytes.subarray(0, 8).toString("latin1") !== "\x89PNG\r\n\x1a\n") {
        throw new Error("not a PNG");
    }
    let header = null, palette = null, transparency = null;
    const data = [];
    for (let at = 8; at < bytes.length;) {
        const length = bytes.readUInt32BE(at);
        const type = bytes.subarray(at + 4, at + 8).toString("latin1");
        const body = bytes.subarray(at + 8, at + 8 + length);
        if (type === "IHDR") {
            header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8],
                       colour: body[9], interlace: body[12] };
        } else if (type === "PLTE") {
            palette = body;
        } else if (type === "tRNS") {
            transparency = body;
        } else if (type === "IDAT") {
            data.push(body);
        }
        at += 12 + length;
    }
    const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[header.colour];
    if (header.interlace !== 0 || (header.depth !== 8 && header.colour !== 3)) {
        throw new Error(`unsupported PNG: depth ${header.depth}, colour ${header.colour}`);
    }
    const { width, height, depth } = header;
    const rowBytes = Math.ceil((width * channels * depth) / 8);
    const step = Math.max(1, (channels * depth) / 8);
    const raw = zlib.inflateSync(Buffer.concat(data));
    const rows = Buffer.alloc(rowBytes * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (rowBytes + 1)];
        const line = raw.subarray(y * (rowBytes + 1) + 1, (y + 1) * (rowBytes + 1));
        const out = rows.subarray(y * rowBytes, (y + 1) * rowBytes);
        const above = y > 0 ? rows.subarray((y - 1) * rowBytes, y * rowBytes)
                            : Buffer.alloc(rowBytes);
        for (let i = 0; i < rowBytes; ++i) {
            const a = i >= step ? out[i - step] : 0;
            const b = above[i];
            const c = i >= step ? above[i - step] : 0;
            const predictor = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
            out[i] = (line[i] + predictor) & 0xff;
        }
    }
    const rgba = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            const o = (y * width + x) * 4;
            if (header.colour === 3) {
                const bit = x * depth;
                const byte = rows[y * rowBytes + (bit >> 3)];
                const index = (byte >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
                rgba[o] = palette[index * 3];
                rgba[o + 1] = palette[index * 3 + 1];
                rgba[o + 2] = palette[index * 3 + 2];
                rgba[o + 3] = index < (transparency?.length ?? 0) ? transparency[index] : 255;
            } else {
                const p = y * rowBytes + x * channels;
                const grey = channels < 3;
                rgba[o] = rows[p];
                rgba[o + 1] = rows[p + (grey ? 0 : 1)];
                rgba[o + 2] = rows[p + (grey ? 0 : 2)];
                rgba[o + 3] = channels === 2 || channels === 4 ? rows[p + channels - 1] : 255;
            }
        }
    }
    return { width, height, rgba };
}

// ---- comparisons ----

function comparePictures(what, got, expected) {
    if (!got) {
        fail(`${what}: the page has no picture`);
        return;
    }
    if (got.width !== expected.width || got.height !== expected.height) {
        fail(`${what}: ${got.width}x${got.height}, expected ${expected.width}x${expected.height}`);
        return;
    }
    if (got.rgba.length !== expected.rgba.length) {
        fail(`${what}: ${got.rgba.length} bytes of RGBA, expected ${expected.rgba.length}`);
        return;
    }
    let first = -1, count = 0;
    for (let i = 0; i < got.rgba.length; i += 4) {
        if (got.rgba.readUInt32BE(i) !== expected.rgba.readUInt32BE(i)) {
            first = first < 0 ? i : first;
            ++count;
        }
    }
    if (count > 0) {
        const pixel = first / 4;
        const colour = (b) => `rgba(${[...b.subarray(first, first + 4)].join(",")})`;
        fail(`${what}: ${count} pixels differ; the first at (${pixel % got.width}, ` +
             `${Math.floor(pixel / got.width)}) is ${colour(got.rgba)}, ` +
             `expected ${colour(expected.rgba)}`);
    }
}

function compareText(what, got, expected) {
    if (got === null) {
        fail(`${what}: the page has no such file`);
        return;
    }
    if (got.equals(expected)) {
        return;
    }
    const gotLines = got.toString("utf8").split("\n");
    const expectedLines = expected.toString("utf8").split("\n");
    const lines = [];
    for (let i = 0; i < Math.max(gotLines.length, expectedLines.length); ++i) {
        if (gotLines[i] !== expectedLines[i]) {
            lines.push(`  line ${i + 1}: got      ${JSON.stringify(gotLines[i] ?? null)}\n` +
                       `  line ${i + 1}: expected ${JSON.stringify(expectedLines[i] ?? null)}`);
        }
    }
    fail(`${what} differs:\n${lines.join("\n")}`);
}

function compareBytes(what, got, expected) {
    if (got === null) {
        fail(`${what}: nothing`);
    } else if (!got.equals(expected)) {
        const at = [...expected].findIndex((byte, i) => got[i] !== byte);
        fail(`${what}: ${got.length} bytes, expected ${expected.length}; ` +
             `the first difference at byte ${at < 0 ? expected.length : at}`);
    }
}

// ---- the local web server ----

// The web build's files; under /wasm-untyped/ the same, as a server that does not know the
// type of a .wasm file sends them.
function serve(root) {
    const server = http.createServer((request, response) => {
        let file = "";
        let untyped = false;
        try {
            let urlPath = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
            untyped = urlPath.startsWith(UNTYPED);
            urlPath = untyped ? urlPath.slice(UNTYPED.length - 1) : urlPath;
            file = path.join(root, path.normalize(urlPath));
        } catch {
            // A malformed address names no file.
        }
        if (!file.startsWith(path.resolve(root) + path.sep) || !fs.existsSync(file) ||
            !fs.statSync(file).isFile()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {
            "Content-Type": (!(untyped && file.endsWith(".wasm")) &&
                             MIME_TYPES[path.extname(file)]) || "application/octet-stream",
            "Cache-Control": "no-store",
        });
        fs.createReadStream(file).pipe(response);
    });
    return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function freePort() {
    return new Promise((resolve, reject) => {
        const probe = net.createServer();
        probe.on("error", reject);
        probe.listen(0, "127.0.0.1", () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// ---- WebDriver ----

class Browser {
    // chromedriver and the browser it starts are a process group of their own, under a shell
    // that ends the group when this process ends, however it ends (a timeout of CTest kills it
    // outright): nothing of theirs outlives the test.
    static async start(options, profile) {
        const port = await freePort();
        const endGroupWithParent = 'trap "trap - TERM; kill -TERM 0" TERM; "$@" & wait';
        const driver = spawn("setpriv", ["--pdeathsig", "TERM", "sh", "-c", endGroupWithParent,
                                         "chromedriver-group", options.chromedriver,
                                         `--port=${port}`], { stdio: "ignore", detached: true });
        let driverError = null;
        driver.on("error", (error) => { driverError = error; });
        const browser = new Browser(driver, `http://127.0.0.1:${port}`);
        try {
            await browser.startSession(options, profile, () => driverError);
        } catch (error) {
            browser.stopDriver();
            throw error;
        }
        return browser;
    }

    async startSession(options, profile, driverError) {
        const ready = async () => {
            try {
                return (await this.call("GET", "/status")).ready === true;
            } catch {
                return false;
            }
        };
        for (let tries = 0; !(await ready()); ++tries) {
            if (driverError() || tries === 100) {
                throw new Error(`chromedriver does not answer: ${driverError() ?? "not ready"}`);
            }
            await sleep(100);
        }
        const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                      "--disable-background-networking", "--disable-component-update",
                      "--disable-sync", `--user-data-dir=${profile}`, "--window-size=1100,800"];
        if (process.getuid?.() === 0) {
            args.push("--no-sandbox");
        }
        const session = await this.call("POST", "/session", {
            capabilities: { alwaysMatch: { browserName: "chrome",
                "goog:chromeOptions": { binary: options.chromium, args } } },
        });
        this.session = `/session/${session.sessionId}`;
    }

    stopDriver() {
        try {
            process.kill(-this.driver.pid, "SIGTERM");
        } catch {
            // Never started, or already gone with its group.
        }
    }

    constructor(driver, base) {
        this.driver = driver;
        this.base = base;
        this.session = null;
    }

    async call(method, route, body) {
        const response = await fetch(this.base + route, {
            method,
            headers: { "Content-Type": "application/json" },
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const answer = await response.json();
        if (answer.value?.error) {
            throw new Error(`${method} ${route}: ${answer.value.error}: ${answer.value.message}`);
        }
        return answer.value;
    }

    open(url) {
        return this.call("POST", `${this.session}/url`, { url });
    }

    run(script, ...args) {
        return this.call("POST", `${this.session}/execute/sync`, { script, args });
    }

    // A command of the DevTools protocol, through chromedriver.
    devtools(cmd, params) {
        return this.call("POST", `${this.session}/goog/cdp/execute`, { cmd, params });
    }

    // An ended program does not come back, so "ended" is final whatever is awaited.
    async waitForState(states, what) {
        const deadline = Date.now() + LOAD_TIMEOUT_MS;
        let state;
        while (Date.now() < deadline) {
            state = await this.run("return window.travesi ? window.travesi.state : null;");
            if (states.includes(state)) {
                return state;
            }
            if (state === "ended") {
                break;
            }
            await sleep(50);
        }
        const page = await this.run(
            "return {exitCode: window.travesi?.exitCode," +
            " messages: document.getElementById('messages')?.textContent ?? ''};");
        throw new Error(`${what}: the page is "${state}", not ${states.join(" or ")}` +
                        (state === "ended" ? ` (exit code ${page.exitCode})` : "") +
                        (page.messages ? `; it says: ${page.messages.trim()}` : ""));
    }

    // Key presses as a user makes them, into whatever has the focus; capitals with Shift.
    typeKeys(text) {
        const actions = [];
        for (const key of text) {
            const shifted = key !== key.toLowerCase();
            if (shifted) {
                actions.push({ type: "keyDown", value: KEY.SHIFT });
            }
            actions.push({ type: "keyDown", value: key }, { type: "keyUp", value: key });
            if (shifted) {
                actions.push({ type: "keyUp", value: KEY.SHIFT });
            }
        }
        return this.call("POST", `${this.session}/actions`,
                         { actions: [{ type: "key", id: "keyboard", actions }] });
    }

    async stop() {
        try {
            if (this.session) {
                await this.call("DELETE", this.session);
            }
        } finally {
            this.stopDriver();
        }
    }
}

async function snapshot(browser, name) {
    const s = await browser.run(
        "const s = window.travesi.snapshots[arguments[0]];" +
        "return s ? {width: s.width, height: s.height, rgba: s.rgba} : null;", name);
    return s && { width: s.width, height: s.height, rgba: Buffer.from(s.rgba, "base64") };
}

async function pageFile(browser, file) {
    const data = await browser.run("return window.travesi.readFile(arguments[0]);", file);
    return data === null || data === undefined ? null : Buffer.from(data, "base64");
}

async function visibleCanvas(browser) {
    const c = await browser.run(
        "const c = document.getElementById('screen');" +
        "const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;" +
        "let s = '';" +
        "for (let i = 0; i < data.length; i += 0x8000)" +
        "  s += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));" +
        "return {width: c.width, height: c.height, rgba: btoa(s)};");
    return { width: c.width, height: c.height, rgba: Buffer.from(c.rgba, "base64") };
}

// The picture each pixel repeated `repeat` times, centred on a black canvas of that size.
function letterboxed(picture, repeat, width, height) {
    const rgba = Buffer.alloc(width * height * 4);
    for (let i = 3; i < rgba.length; i += 4) {
        rgba[i] = 255;
    }
    const left = Math.floor((width - picture.width * repeat) / 2);
    const top = Math.floor((height - picture.height * repeat) / 2);
    for (let y = 0; y < picture.height * repeat; ++y) {
        for (let x = 0; x < picture.width * repeat; ++x) {
            const from = (Math.floor(y / repeat) * picture.width + Math.floor(x / repeat)) * 4;
            picture.rgba.copy(rgba, ((top + y) * width + left + x) * 4, from, from + 4);
        }
    }
    return { width, height, rgba };
}

// The visible canvas's size and a digest of its pixels, which is quick to ask for often.
async function canvasDigest(browser) {
    return browser.call("POST", `${browser.session}/execute/async`, {
        script: "const done = arguments[arguments.length - 1];" +
            "const c = document.getElementById('screen');" +
            "const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;" +
            "crypto.subtle.digest('SHA-256', data).then(d => done({width: c.width," +
            " height: c.height, digest: [...new Uint8Array(d)].map(b => b.toString(16)" +
            ".padStart(2, '0')).join('')}));",
        args: [],
    });
}

// With the canvas exactly as tall as the picture repeated, the 4:3 fit scales by nothing: the
// canvas must show each pixel as a sharp square, black bars beside.
async function checkCrispCanvas(browser, reference) {
    const wanted = reference.height * CRISP_REPEAT;
    const rect = await browser.call("GET", `${browser.session}/window/rect`);
    const height = rect.height + wanted - (await canvasDigest(browser)).height;
    await browser.call("POST", `${browser.session}/window/rect`,
                       { width: Math.ceil(reference.width * CRISP_REPEAT * 1.25), height });
    let shown, expected;
    for (let tries = 0; tries < 50; ++tries) {
        shown = await canvasDigest(browser);
        expected = letterboxed(reference, CRISP_REPEAT, shown.width, shown.height);
        const digest = crypto.createHash("sha256").update(expected.rgba).digest("hex");
        if (shown.height === wanted && shown.digest === digest) {
            return;
        }
        await sleep(100);
    }
    if (shown.height !== wanted) {
        fail(`the canvas is ${shown.height} pixels high, not ${wanted}: the window did not fit`);
        return;
    }
    comparePictures(`the visible canvas ${shown.width}x${shown.height}`,
                    await visibleCanvas(browser), expected);
}

// From the credits, x leads to the first coefficient with its cursor: the canvas then takes
// turns between two pictures, and only two.
async function checkCursorBlinks(browser) {
    const credits = (await canvasDigest(browser)).digest;
    await browser.typeKeys("x");
    const seen = new Set();
    for (const end = Date.now() + 3000; Date.now() < end && seen.size < 2;) {
        const { digest } = await canvasDigest(browser);
        if (digest !== credits) {
            seen.add(digest);
        }
        await sleep(20);
    }
    for (const end = Date.now() + 500; Date.now() < end;) {
        seen.add((await canvasDigest(browser)).digest);
        await sleep(20);
    }
    if (seen.size !== 2) {
        fail(`the coefficient screen shows ${seen.size} different pictures in turn; ` +
             "its cursor blinking should give two");
    }
}

// The page's files panel: names of the links, and which have a download attribute.
function filesPanel(browser) {
    return browser.run(
        "const panel = document.getElementById('files');" +
        "if (!panel) return null;" +
        "return [...panel.querySelectorAll('a')].map(a => ({text: a.textContent.trim()," +
        " download: a.getAttribute('download'), href: a.getAttribute('href')}));");
}

function pageUrl(server, params, folder = "/") {
    const query = new URLSearchParams(params).toString();
    return `http://127.0.0.1:${server.address().port}${folder}travesi.html` +
           (query ? "?" + query : "");
}

// Every <dump:NAME> of script: the snapshot against the reference picture, the page's dump
// files against the headless front end's.
async function compareSession(browser, script, native, label) {
    for (const name of dumpNames(script)) {
        const what = `${label} ${name}`;
        const headless = (extension) => path.join(native.headless, `${name}.${extension}`);
        const page = (extension) => pageFile(browser, `/dumps/${name}.${extension}`);
        const reference = path.join(native.reference, `${name}.screen.png`);
        comparePictures(`${what} snapshot`, await snapshot(browser, name),
                        decodePng(fs.readFileSync(reference)));
        compareText(`${what}.json`, await page("json"), fs.readFileSync(headless("json")));
        if (fs.existsSync(headless("txt"))) {
            compareText(`${what}.txt`, await page("txt"), fs.readFileSync(headless("txt")));
            continue;
        }
        // A graphics dump: the page may write another kind of PNG; the colours count.
        const png = await page("png");
        if (png === null) {
            fail(`${what}.png: the page has no such file`);
        } else {
            comparePictures(`${what}.png`, decodePng(png),
                            decodePng(fs.readFileSync(headless("png"))));
        }
    }
}

// Bytes of what a link or a new tab points at, fetched in the page itself.
async function fetchedInPage(browser, url) {
    const data = await browser.call("POST", `${browser.session}/execute/async`, {
        script: "const done = arguments[arguments.length - 1];" +
            "fetch(arguments[0]).then(r => r.arrayBuffer()).then(b => {" +
            "  const bytes = new Uint8Array(b); let s = '';" +
            "  for (let i = 0; i < bytes.length; i += 0x8000)" +
            "    s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));" +
            "  done(btoa(s)); }, () => done(null));",
        args: [url],
    });
    return data === null ? null : Buffer.from(data, "base64");
}

// Drive C: in driveFiles() and in the panel as the headless front end left it in folder: the
// same names, each a download link to the same bytes (a PNG to the same picture); the saved
// picture also as the PNG the viewer makes of it.
async function checkDrive(browser, folder, viewerPng, label) {
    const expected = fs.readdirSync(folder).sort();
    const listed = await browser.run("return window.travesi.driveFiles();");
    if (JSON.stringify(listed) !== JSON.stringify(expected)) {
        fail(`${label}: driveFiles() is ${JSON.stringify(listed)}, ` +
             `expected ${JSON.stringify(expected)}`);
    }
    const panel = (await filesPanel(browser)) ?? [];
    for (const file of expected) {
        const link = panel.find((a) => a.text === file);
        if (!link) {
            fail(`${label}: #files lists no ${file}: ${JSON.stringify(panel.map((a) => a.text))}`);
            continue;
        }
        if (link.download !== file) {
            fail(`${label}: the #files link of ${file} downloads as ` +
                 JSON.stringify(link.download));
        }
        const what = `${label} download of ${file}`;
        const got = await fetchedInPage(browser, link.href);
        const saved = fs.readFileSync(path.join(folder, file));
        if (file.toLowerCase().endsWith(".png")) {
            comparePictures(what, got && decodePng(got), decodePng(saved));
        } else {
            compareBytes(what, got, saved);
        }
    }
    const picture = path.basename(viewerPng, ".png");
    const pngLink = panel.find((a) => a.text !== picture && a.download === `${picture}.png`);
    if (!pngLink) {
        fail(`${label}: #files has no PNG link of ${picture}: ${JSON.stringify(panel)}`);
        return;
    }
    const png = await fetchedInPage(browser, pngLink.href);
    comparePictures(`${label} ${pngLink.download}`, png && decodePng(png),
                    decodePng(fs.readFileSync(viewerPng)));
}

// A picture with each pixel repeated across and down times.
function enlarged(picture, across, down) {
    const width = picture.width * across, height = picture.height * down;
    const rgba = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            const from = (Math.floor(y / down) * picture.width + Math.floor(x / across)) * 4;
            picture.rgba.copy(rgba, (y * width + x) * 4, from, from + 4);
        }
    }
    return { width, height, rgba };
}

// STAMPA from the keyboard: the printed screen as PNG in a new tab, which is closed again.
async function checkPrintTab(browser, printed) {
    const before = await browser.call("GET", `${browser.session}/window/handles`);
    const main = await browser.call("GET", `${browser.session}/window`);
    await browser.typeKeys("3");
    await browser.waitForState(["waiting"], "after the key 3");
    let handles = before;
    for (let tries = 0; handles.length === before.length && tries < 200; ++tries) {
        await sleep(50);
        handles = await browser.call("GET", `${browser.session}/window/handles`);
    }
    const tab = handles.find((h) => !before.includes(h));
    if (!tab) {
        fail("STAMPA opened no new tab");
        return;
    }
    await browser.call("POST", `${browser.session}/window`, { handle: tab });
    const url = await browser.call("GET", `${browser.session}/url`);
    const png = await fetchedInPage(browser, url);
    await browser.call("DELETE", `${browser.session}/window`);
    await browser.call("POST", `${browser.session}/window`, { handle: main });
    if (png === null) {
        fail(`the STAMPA tab shows nothing that can be fetched: ${url}`);
        return;
    }
    // As the monitor showed it: 320x200 at 4:3 and 1200 rows, each pixel five by six.
    comparePictures("the STAMPA tab", decodePng(png),
                    enlarged(decodePng(fs.readFileSync(printed)), 5, 6));
    const listed = await browser.run("return window.travesi.driveFiles();");
    if (!listed.includes(path.basename(printed))) {
        fail(`after STAMPA, driveFiles() lacks ${path.basename(printed)}: ` +
             JSON.stringify(listed));
    }
}

// After the way out the screen is cleared, as on the PC, and the screen area says so, with a
// button that starts the program again on the same drive C:, without the keys typed ahead.
async function checkEndScreen(browser) {
    const end = await browser.run(
        "const e = document.getElementById('ended'); const c = document.getElementById('screen');" +
        "const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;" +
        "let lit = 0; for (let i = 0; i < data.length; i += 4) {" +
        " lit += data[i] || data[i + 1] || data[i + 2] ? 1 : 0; }" +
        "const box = e.getBoundingClientRect(), screen = c.getBoundingClientRect();" +
        "return {shown: !e.hidden, text: e.innerText, lit, button: !!e.querySelector('button')," +
        " onScreen: box.width === screen.width && box.height === screen.height," +
        " size: parseFloat(getComputedStyle(e).fontSize)};");
    if (!end.shown || !end.text.includes("TRAVESI è terminato") || !end.button) {
        fail(`the end screen is not shown as it should be: ${JSON.stringify(end)}`);
    }
    if (end.lit !== 0) {
        fail(`after the way out the canvas still shows ${end.lit} lit pixels`);
    }
    if (!end.onScreen || end.size < 20) {
        fail(`the end notice is not large on the screen area: ${JSON.stringify(end)}`);
    }
    await browser.run("document.querySelector('#ended button').click();");
    // The page that ended is still there until the browser has left it.
    for (let tries = 0; tries < 200; ++tries) {
        const state = await browser.run("return window.travesi ? window.travesi.state : null;");
        if (state !== "ended") {
            break;
        }
        await sleep(50);
    }
    await browser.waitForState(["waiting"], "the restart");
    const restarted = await browser.run(
        "return {search: location.search, ended: !document.getElementById('ended').hidden};");
    if (restarted.search.includes("keys=") || restarted.ended) {
        fail(`the restart button did not start the program afresh: ${JSON.stringify(restarted)}`);
    }
}

// What the page must show and leave, from the native programs.
function expectations(options, work) {
    const session = nativeRuns(options, SESSION, "vga", path.join(work, "session"));
    const viewerPng = path.join(session.headless, `${SAVED_PICTURE}.png`);
    runNative("travesi-pic2png", options.pic2png,
              [path.join(session.drive, SAVED_PICTURE), viewerPng, "--display"], [0]);
    // Drive C: once the live keys have saved and printed.
    const live = path.join(work, "live");
    fs.mkdirSync(path.join(live, "C"), { recursive: true });
    runNative("travesi", options.travesi,
              ["--frontend=headless", `--keys=${SESSION}${LIVE_SAVE_SCRIPT}3`,
               `--dump-dir=${live}`, `--drive=C:${path.join(live, "C")}`], [3]);
    const hercules = nativeRuns(options, HERCULES, "herc", path.join(work, "herc"));
    const crisp = nativeRuns(options, CRISP, "vga", path.join(work, "crisp"));
    const full = nativeRuns(options, FULL_EDITION, "vga", path.join(work, "full"),
                            ["--edition=full"]);
    const steps = nativeRuns(options, STEPS, "vga", path.join(work, "steps"), ["--edition=full"]);
    return { session, viewerPng, liveDrive: path.join(live, "C"), hercules, crisp, full, steps };
}

async function checkPage(browser, server, expected) {
    // The whole session, typed ahead.
    let loaded = Date.now();
    await browser.open(pageUrl(server, { keys: SESSION }));
    await browser.waitForState(["waiting"], "the session");
    console.log(`session typed and waiting after ${Date.now() - loaded} ms`);
    await compareSession(browser, SESSION, expected.session, "session");
    await checkDrive(browser, expected.session.drive, expected.viewerPng, "after the save");

    // Live keys on the canvas: a save, 3 prints, 1 leaves the drawing for the menu, 6 ends.
    const focused = await browser.run("return document.activeElement?.id ?? null;");
    if (focused !== "screen") {
        fail(`the canvas has no focus after load; the focus is on ${JSON.stringify(focused)}`);
        await browser.run("document.getElementById('screen').focus();");
    }
    await browser.typeKeys(LIVE_SAVE);
    await checkPrintTab(browser, path.join(expected.liveDrive, "STAMPA-001.png"));
    const drawing = (await canvasDigest(browser)).digest;
    await browser.typeKeys("1");
    let menu = (await canvasDigest(browser)).digest;
    for (let tries = 0; menu === drawing && tries < 200; ++tries) {
        await sleep(50);
        menu = (await canvasDigest(browser)).digest;
    }
    if (menu === drawing) {
        fail("the key 1 pressed on the canvas did not change the screen");
    }
    await browser.typeKeys("6");
    await browser.waitForState(["ended"], "after the key 6");
    const exitCode = await browser.run("return window.travesi.exitCode;");
    if (exitCode !== 0) {
        fail(`the program ended with exit code ${exitCode} after the key 6`);
    }
    await checkEndScreen(browser);

    // The saved drawings and the print outlive a reload in the same profile.
    await waitForDriveStored(browser);
    loaded = Date.now();
    await browser.open(pageUrl(server, {}));
    await browser.waitForState(["waiting"], "the reload");
    console.log(`page load to the credits screen: ${Date.now() - loaded} ms`);
    await checkDrive(browser, expected.liveDrive, expected.viewerPng, "after the reload");
    await checkCursorBlinks(browser);

    // From a server that does not call the program's code application/wasm.
    await browser.open(pageUrl(server, {}, UNTYPED));
    await browser.waitForState(["waiting"], "the page from a server that does not know .wasm");

    // Another adapter through the page parameter.
    await browser.open(pageUrl(server, { adapter: "herc", keys: HERCULES }));
    await browser.waitForState(["waiting"], "the Hercules session");
    await compareSession(browser, HERCULES, expected.hercules, "herc");

    // The full edition through the page parameter.
    await browser.open(pageUrl(server, { edition: "full", keys: FULL_EDITION }));
    await browser.waitForState(["waiting"], "the full edition");
    await compareSession(browser, FULL_EDITION, expected.full, "full");

    await browser.open(pageUrl(server, { edition: "full", keys: STEPS }));
    await browser.waitForState(["waiting"], "the working");
    await compareSession(browser, STEPS, expected.steps, "steps");

    // The visible canvas itself, at a size where the fit is exact.
    await browser.open(pageUrl(server, { keys: CRISP }));
    await browser.waitForState(["waiting"], "the VGA drawing");
    await compareSession(browser, CRISP, expected.crisp, "crisp");
    await checkCrispCanvas(browser, decodePng(fs.readFileSync(
        path.join(expected.crisp.reference, "drawing.screen.png"))));
}

// A reload while drive C: is being written would lose what it writes.
async function waitForDriveStored(browser) {
    const deadline = Date.now() + LOAD_TIMEOUT_MS;
    while (await browser.run("return window.travesi.storing();")) {
        if (Date.now() > deadline) {
            throw new Error("drive C: is still being stored in the browser");
        }
        await sleep(50);
    }
}

function offlineUrl(webDir, params) {
    const query = new URLSearchParams(params).toString();
    const url = new URL("file://");
    url.pathname = path.join(webDir, OFFLINE_PAGE);
    url.search = query;
    return url.href;
}

// The single-file page opened from the disk keeps drive C: in the browser's storage too.
async function checkOfflinePage(browser, webDir, expected) {
    await browser.open(offlineUrl(webDir, { keys: SESSION }));
    await browser.waitForState(["waiting"], "the offline session");
    await compareSession(browser, SESSION, expected.session, "offline");
    await checkDrive(browser, expected.session.drive, expected.viewerPng, "offline after the save");
    await waitForDriveStored(browser);
    await browser.open(offlineUrl(webDir, {}));
    await browser.waitForState(["waiting"], "the offline reload");
    await checkDrive(browser, expected.session.drive, expected.viewerPng,
                     "offline after the reload");
}

// Ways a browser gives a page no storage: no IndexedDB at all, or one that refuses the page.
const REFUSED_STORAGE = {
    "no IndexedDB": "Object.defineProperty(window, 'indexedDB', { value: undefined });",
    "IndexedDB refused": "Object.defineProperty(window, 'indexedDB', { get() {" +
        " throw new DOMException('no storage for this page', 'SecurityError'); } });",
};

// Without storage, C: lasts the session, and the page says so.
async function checkRefusedStorage(browser, webDir, expected) {
    for (const [refusal, source] of Object.entries(REFUSED_STORAGE)) {
        const { identifier } =
            await browser.devtools("Page.addScriptToEvaluateOnNewDocument", { source });
        try {
            await browser.open(offlineUrl(webDir, { keys: SESSION }));
            await browser.waitForState(["waiting"], `the session with ${refusal}`);
            const messages = await browser.run(
                "return document.getElementById('messages').textContent;");
            if (!messages.includes("uno spazio di archiviazione")) {
                fail(`with ${refusal} the page does not say that C: lasts the session; ` +
                     `it says: ${JSON.stringify(messages)}`);
            }
            await checkDrive(browser, expected.session.drive, expected.viewerPng,
                             `with ${refusal}, after the save`);
        } finally {
            await browser.devtools("Page.removeScriptToEvaluateOnNewDocument", { identifier });
        }
    }
}

async function main() {
    const options = parseArgs(process.argv.slice(2));
    const webDir = path.resolve(options.webDir);
    if (!fs.existsSync(path.join(webDir, "travesi.html"))) {
        throw new Error(`no travesi.html in ${webDir}`);
    }
    const pageFiles = fs.readdirSync(webDir)
        .filter((f) => /^travesi(-page)?\.(html|js|wasm)$/.test(f));
    const bytes = pageFiles.map((f) => fs.statSync(path.join(webDir, f)).size);
    console.log(`page files: ${pageFiles.map((f, i) => `${f} ${bytes[i]} bytes`).join(", ")}; ` +
                `${bytes.reduce((sum, size) => sum + size, 0)} bytes in all`);
    const offline = path.join(webDir, OFFLINE_PAGE);
    if (!fs.existsSync(offline)) {
        throw new Error(`no ${OFFLINE_PAGE} in ${webDir}`);
    }
    console.log(`offline page: ${OFFLINE_PAGE} ${fs.statSync(offline).size} bytes`);
    const work = fs.mkdtempSync(path.join(os.tmpdir(), "travesi-web-"));
    const started = Date.now();
    let server = null, browser = null;
    try {
        const expected = expectations(options, work);
        server = await serve(webDir);
        browser = await Browser.start(options, path.join(work, "profile"));
        await checkPage(browser, server, expected);
        await checkOfflinePage(browser, webDir, expected);
        await checkRefusedStorage(browser, webDir, expected);
    } catch (error) {
        fail(error.stack ?? String(error));
    } finally {
        await browser?.stop();
        server?.close();
    }
    console.log(`${failures.length ? "FAILED" : "passed"} in ${Date.now() - started} ms`);
    if (failures.length || options.keep) {
        console.error(`the native runs and the browser profile are kept in ${work}`);
    } else {
        fs.rmSync(work, { recursive: true, force: true });
    }
    return failures.length ? 1 : 0;
}

main().then((code) => process.exit(code), (error) => {
    console.error("page-test: " + (error.stack ?? error));
    process.exit(1);
});
