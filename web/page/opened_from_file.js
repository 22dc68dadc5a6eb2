// Opened as a file, the page gets none of its modules and no engine from
// the browser, only this plain script: it says how to play instead of
// staying at "Загрузка…".
if (location.protocol === 'file:') {
  document.getElementById('loading').textContent =
    'Игру нужно открыть через веб-сервер, а не как файл. В папке игры выполните команду ' +
    '«node serve.mjs .» и откройте в браузере адрес, который она покажет.';
}
