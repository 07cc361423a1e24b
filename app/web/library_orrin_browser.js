// Outside links in a new tab of the player's own browser, with no way back into the game's page.
var LibraryOrrinBrowser = {
  orrin_browser_open: function(address) {
    // With noopener the browser gives no handle back, so a blocked pop-up cannot be told apart.
    window.open(UTF8ToString(address), '_blank', 'noopener,noreferrer');
    return 1;
  },
};

mergeInto(LibraryManager.library, LibraryOrrinBrowser);
