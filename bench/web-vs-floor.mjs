// The web page's first screen against a blank page that fills a canvas and says it waits (the
// floor in bench/floors), in headless Chromium, loaded in turn: served over HTTP as
// `build.sh web` serves it (the files' dates, so the browser may keep what it compiled), and
// the offline page from a file:// address. A page's figure is the page's own clock, from the
// start of the navigation to the moment window.travesi.state first says "waiting".
// The first load of each page, in a fresh profile of its own, is given apart as the cold one.
// With --vs-dir, the pages of a second web build (an earlier commit's, say) are loaded in the
// same turns, and the page's figure is also taken pair by pair against theirs.
//
// usage: node bench/web-vs-floor.mjs --web-dir=DIR --floor-dir=DIR [--vs-dir=DIR] [--runs=N]
//                                    [--chromium=BIN] [--chromedriver=BIN]

import { spawn } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import net from "node:net";
import os from "node:os";
import path from "node:path";

const FLOOR_PAGE = "BlankPage.html";
const PAGE = "travesi.html";
const OFFLINE_PAGE = "travesi-offline.html";
const TIMEOUT_MS = 30000;

// Installed before any of the page's own scripts: notes the time the ready marker is first set.
const READY_CLOCK = `(() => {
  let travesi;
  const note = () => { window.readyAt ??= performance.now(); };
  Object.defineProperty(window, 'travesi', {
    configurable: true,
    get() { return travesi; },
    set(value) {
      travesi = value;
      let state = value.state;
      if (state === 'waiting') note();
      Object.defineProperty(value, 'state', {
        configurable: true, enumerable: true,
        get() { return state; },
        set(next) { state = next; if (next === 'waiting') note(); },
      });
    },
  });
})();`;

const MIME_TYPES = { ".html": "text/html; charset=utf-8", ".js": "text/javascript",
                     ".wasm": "application/wasm" };

function parseArgs(argv) {
    const args = { runs: "20", chromium: "/usr/bin/chromium", chromedriver: "/usr/bin/chromedriver" };
    for (const arg of argv) {
        const match = /^--([a-z-]+)=(.*)$/.exec(arg);
        if (!match) {
            throw new Error("unknown argument: " + arg);
        }
        args[match[1].replace(/-([a-z])/g, (_, c) => c.toUpperCase())] = match[2];
    }
    if (!args.webDir || !args.floorDir) {
        throw new Error("usage: node web-vs-floor.mjs --web-dir=DIR --floor-dir=DIR " +
                        "[--vs-dir=DIR] [--runs=N]");
    }
    return args;
}

// Files of the web build, the floor page under /floor/ and the other build under /vs/, with
// their dates.
function serve(webDir, floorDir, vsDir) {
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
        const dir = name.startsWith("/floor/") ? floorDir
                                               : name.startsWith("/vs/") ? vsDir : webDir;
        const file = dir ? path.join(dir, path.basename(name)) : "";
        if (!fs.existsSync(file)) {
            response.writeHead(404).end();
            return;
        }
        const modified = fs.statSync(file).mtime;
        modified.setMilliseconds(0);
        const since = request.headers["if-modified-since"];
        if (since && new Date(since) >= modified) {
            response.writeHead(304).end();
            return;
        }
        response.writeHead(200, { "Content-Type": MIME_TYPES[path.extname(file)] ??
                                                  "application/octet-stream",
                                  "Last-Modified": modified.toUTCString() });
        fs.createReadStream(file).pipe(response);
    });
    return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function freePort() {
    return new Promise((resolve) => {
        const probe = net.createServer();
        probe.listen(0, "127.0.0.1", () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

class Browser {
    static async start(options, profile) {
        const port = await freePort();
        const browser = new Browser(spawn(options.chromedriver, [`--port=${port}`],
                                          { stdio: "ignore" }), `http://127.0.0.1:${port}`);
        for (let tries = 0; ; ++tries) {
            try {
                if ((await browser.call("GET", "/status")).ready === true) {
                    break;
                }
            } catch {
                if (tries === 100) {
                    throw new Error("chromedriver does not answer");
                }
            }
            await sleep(100);
        }
        const args = ["--headless", "--disable-gpu", "--no-first-run",
                      "--disable-background-networking", "--disable-component-update",
                      "--disable-sync", `--user-data-dir=${profile}`, "--window-size=1100,800"];
        if (process.getuid?.() === 0) {
            args.push("--no-sandbox");
        }
        const session = await browser.call("POST", "/session", { capabilities: { alwaysMatch: {
            browserName: "chrome", "goog:chromeOptions": { binary: options.chromium, args } } } });
        browser.session = `/session/${session.sessionId}`;
        await browser.call("POST", `${browser.session}/goog/cdp/execute`,
                           { cmd: "Page.addScriptToEvaluateOnNewDocument",
                             params: { source: READY_CLOCK } });
        return browser;
    }

    constructor(driver, base) {
        this.driver = driver;
        this.base = base;
    }

    async call(method, route, body) {
        const response = await fetch(this.base + route, {
            method, headers: { "Content-Type": "application/json" },
            body: body === undefined ? undefined : JSON.stringify(body) });
        const answer = await response.json();
        if (answer.value?.error) {
            throw new Error(`${method} ${route}: ${answer.value.error}: ${answer.value.message}`);
        }
        return answer.value;
    }

    // Milliseconds from the navigation's start to the ready marker, on the page's clock.
    async firstScreen(url) {
        await this.call("POST", `${this.session}/url`, { url: "about:blank" });
        await this.call("POST", `${this.session}/url`, { url });
        const deadline = Date.now() + TIMEOUT_MS;
        while (Date.now() < deadline) {
            const at = await this.call("POST", `${this.session}/execute/sync`,
                                       { script: "return window.readyAt ?? null;", args: [] });
            if (at !== null) {
                return at;
            }
            await sleep(5);
        }
        throw new Error(`${url} never said it was waiting`);
    }

    async stop() {
        try {
            await this.call("DELETE", this.session);
        } finally {
            this.driver.kill();
        }
    }
}

const LABELS = { floor: "floor", vs: "other build", page: "page" };
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// A page's first load in a fresh profile of its own.
async function coldLoad(options, url) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "travesi-web-bench-"));
    const browser = await Browser.start(options, profile);
    try {
        return await browser.firstScreen(url);
    } finally {
        await browser.stop();
        fs.rmSync(profile, { recursive: true, force: true });
    }
}

// Each page's cold load apart; then, after one round that is not counted, the floor and the
// pages in turn, the other build's page and this one taking turns to go first; the figures and
// the pair ratios.
async function compare(options, label, urls) {
    const names = ["floor", ...(urls.vs ? ["vs"] : []), "page"];
    const cold = {}, times = Object.fromEntries(names.map((name) => [name, []]));
    for (const name of names) {
        cold[name] = await coldLoad(options, urls[name]);
    }
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "travesi-web-bench-"));
    const browser = await Browser.start(options, profile);
    try {
        for (let run = -1; run < Number(options.runs); ++run) {
            const order = run % 2 === 0 ? names : [names[0], ...names.slice(1).reverse()];
            for (const name of order) {
                const at = await browser.firstScreen(urls[name]);
                if (run >= 0) {
                    times[name].push(at);
                }
            }
        }
    } finally {
        await browser.stop();
        fs.rmSync(profile, { recursive: true, force: true });
    }
    const range = (values) => `median ${median(values).toFixed(1)} ms ` +
        `(${Math.min(...values).toFixed(1)}-${Math.max(...values).toFixed(1)})`;
    const ratio = (a, b) => median(times[a].map((t, i) => t / times[b][i])).toFixed(2);
    const figures = names.map((name) => `${LABELS[name]} ${range(times[name])}, ` +
                                        `cold ${cold[name].toFixed(1)} ms`);
    console.log(`${label}: ${figures.join("; ")}; ` +
                `page / floor, pair by pair: median ${ratio("page", "floor")}` +
                (urls.vs ? `; page / other build: median ${ratio("page", "vs")}` : ""));
}

const options = parseArgs(process.argv.slice(2));
const webDir = path.resolve(options.webDir);
const floorDir = path.resolve(options.floorDir);
const vsDir = options.vsDir ? path.resolve(options.vsDir) : null;
const server = await serve(webDir, floorDir, vsDir);
const base = `http://127.0.0.1:${server.address().port}`;
try {
    await compare(options, "served", { floor: `${base}/floor/${FLOOR_PAGE}`,
                                       vs: vsDir && `${base}/vs/${PAGE}`,
                                       page: `${base}/${PAGE}` });
    await compare(options, "file://", { floor: `file://${path.join(floorDir, FLOOR_PAGE)}`,
                                        vs: vsDir && `file://${path.join(vsDir, OFFLINE_PAGE)}`,
                                        page: `file://${path.join(webDir, OFFLINE_PAGE)}` });
} finally {
    server.close();
}
