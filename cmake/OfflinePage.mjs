// Makes the web page one self-contained file that works when opened from the disk: the page's
// scripts inline, and the program's WebAssembly inside as base64, handed to the runtime as
// Module.wasmBinary so that nothing is fetched.
//   usage: node OfflinePage.mjs PAGE.html PAGE.js PROGRAM.js PROGRAM.wasm OUT.html
import fs from "node:fs";
import path from "node:path";

const [page, pageScript, program, wasm, out] = process.argv.slice(2);
if (!out) {
    console.error("usage: node OfflinePage.mjs PAGE.html PAGE.js PROGRAM.js PROGRAM.wasm OUT.html");
    process.exit(2);
}

function inlined(html, file, prefix = "") {
    const tag = `<script src="${path.basename(file)}"></script>`;
    const code = prefix + fs.readFileSync(file, "utf8");
    if (!html.includes(tag)) {
        throw new Error(`${page} has no ${tag}`);
    }
    // Inside an inline script, this would end the script.
    if (/<\/script/i.test(code)) {
        throw new Error(`${file} holds "</script", which cannot stand inside the page`);
    }
    return html.replace(tag, () => `<script>\n${code}\n</script>`);
}

const wasmText = fs.readFileSync(wasm).toString("base64");
const wasmBinary =
    `Module.wasmBinary = Uint8Array.from(atob("${wasmText}"), (c) => c.charCodeAt(0));\n`;
let html = fs.readFileSync(page, "utf8");
html = inlined(html, pageScript);
html = inlined(html, program, wasmBinary);
fs.writeFileSync(out, html);
