type
  TEmpty = class(TComponent)
    private
      { Private fields of TEmpty }

      { Private methods of TEmpty }
        { Method to set variable and property values and create objects }
        procedure AutoInitialize;
        { Method to free any objects created by AutoInitialize }
        procedure AutoDestroy;

    protected
      { Protected fields of TEmpty }

      { Protected methods of TEmpty }

    public
      { Public fields and properties of TEmpty }

      { Public methods of TEmpty }

    published
      { Published properties of TEmpty }

  end;
